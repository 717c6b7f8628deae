#pragma once

class PrefabFactory;
struct LookLibraries;

// The money pick-up (pool template 3, "MoneyPickup"): a gold coin on a dynamic rigid body with a
// small solid collider to land and bounce on, and a larger trigger zone that notices the rider.
// The coin's look sits on a child so that the colliders keep the sizes given here.
namespace MoneyPickupTemplate {

inline constexpr const char* Name = "MoneyPickup";
inline constexpr float Mass = 1.0f;
// Wider than the 5 units within which the rider collects: a rider who only passes by is
// noticed while still out of reach, so the pick-up waits its half second and flies after it.
inline constexpr float AttractionRadius = 7.0f;

// Registers the template's builder, replacing any earlier one of that name. The libraries must
// outlive the factory.
void Register(PrefabFactory& factory, const LookLibraries& libraries);

}  // namespace MoneyPickupTemplate
