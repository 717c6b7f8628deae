#pragma once
#include "engine/platform/DataFolder.h"
#include "game/core/Game.h"

// Rewrites the save in `folder` so that every site of `game`'s town is bought and every courier
// hired: the next start on that folder runs the whole town. Used by the benchmarks.
void WriteFullTownSave(Game& game, DataFolder& folder);
