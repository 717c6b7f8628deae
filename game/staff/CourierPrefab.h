#pragma once

class PrefabFactory;
struct LookLibraries;

// The pizza-shop courier (pool template 4, "Courier"): a small figure on a red scooter made of
// the motorcycle and rider meshes, with an animator of the states "Vespa Idle" and "Riding
// Vespa" (each with its trigger), a navigation agent, a kinematic rigid body with one solid
// body collider (the sites' zones are the triggers, so every zone reports once), and a stacker
// whose pile rests on a rack behind the seat.
namespace CourierPrefab {

inline constexpr const char* Name = "Courier";

// Registers the template's builder, replacing any earlier one of that name. The libraries must
// outlive the factory; they need the motorcycle and rider meshes and materials.
void Register(PrefabFactory& factory, const LookLibraries& libraries);

}  // namespace CourierPrefab
