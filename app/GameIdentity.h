#pragma once
#include "engine/platform/AppIdentity.h"

// How the game is named to the engine: the window's title, the folder under the user's data and
// cache folders, and the variable that chooses another save folder.
inline constexpr AppIdentity kGameIdentity{"Pizza Rider", "pizza-rider", "PIZZA_RIDER_DATA_DIR"};
