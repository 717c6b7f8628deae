#pragma once

class PrefabFactory;
struct LookLibraries;

// The caravan RV's courier (pool template 5, "CaravanRVCourier"): the shared scooter courier
// in the RV's mint and cream, with the RV courier's AI, trigger and animation components.
namespace CaravanRVCourierPrefab {

inline constexpr const char* Name = "CaravanRVCourier";

// Registers the template's builder, replacing any earlier one of that name. The libraries must
// outlive the factory; they need the motorcycle and rider meshes and materials.
void Register(PrefabFactory& factory, const LookLibraries& libraries);

}  // namespace CaravanRVCourierPrefab
