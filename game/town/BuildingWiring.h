#pragma once

class Building;
struct BuiltBuilding;
struct GameSettings;
struct LookLibraries;

// Gives a building the town builder made its gameplay: the Building component with the
// references the scene sets (look, lock, price label, indicator, unlock clip) and its customer
// with the looks, the order bubble, the stack and the spot at the door. Id, name and the
// scene's unlocked flag come from the layout; the level's start-up replaces them from the record.
Building& WireBuilding(const BuiltBuilding& built, const LookLibraries& libraries,
                       const GameSettings& settings);
