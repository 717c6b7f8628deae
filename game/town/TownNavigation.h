#pragma once
#include "engine/nav/NavBakeInput.h"

struct BuiltTown;

// What the town's walkable mesh is baked from: the ground, with every solid cut out. Area
// barriers are not obstacles: once an area opens, its ground is walkable without a new bake.
NavBakeInput NavigationOf(const BuiltTown& town);
