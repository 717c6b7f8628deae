#pragma once
#include "engine/platform/DataFolder.h"
#include "game/core/Game.h"

// Rewrites the save in `folder` so that every site of `game`'s town is bought and every courier
// hired: the next start on that folder runs the whole town. Used by the benchmarks.
void WriteFullTownSave(Game& game, DataFolder& folder);

struct SettingsAssets;
// Lets `count` loose money pick-ups stay in the scene, with enough pooled copies that keeping
// them never grows the pool: what the busy-town measurements need.
void AllowLoosePickUps(SettingsAssets& assets, int count);
