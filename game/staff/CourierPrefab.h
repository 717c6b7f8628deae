#pragma once

class PrefabFactory;
struct LookLibraries;

// The pizza-shop courier (pool template 4, "Courier"): the shared scooter courier in the shop's
// red and white, with the shop courier's AI, trigger and animation components.
namespace CourierPrefab {

inline constexpr const char* Name = "Courier";

// Registers the template's builder, replacing any earlier one of that name. The libraries must
// outlive the factory; they need the motorcycle and rider meshes and materials.
void Register(PrefabFactory& factory, const LookLibraries& libraries);

}  // namespace CourierPrefab
