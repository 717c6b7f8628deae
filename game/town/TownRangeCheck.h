#pragma once
#include <string_view>
#include <vector>

#include "engine/platform/json/JsonFault.h"
#include "game/town/TownLayout.h"

// The town's numbers within the space the game can build and walk: every point within
// kTownReach of the origin, every box size above 0 and at most twice that, angles, scales and
// camera visits within sane bounds. The walkable mesh is baked over the town's extent, so a
// point at 1e7 or a ground of 1e38 asks for more memory than there is, and a box of size 0
// leaves the baker nothing to stand on. Each fault names the file, the entry and the value.
inline constexpr float kTownReach = 500.0f;

std::vector<JsonFault> CheckTownRanges(const TownLayout& layout, std::string_view fileName);
