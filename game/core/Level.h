#pragma once
#include <vector>

#include "game/core/LevelData.h"

// An authored level layout. Start-up does not read it: the town is placed by content/town.json.
struct Level {
    int levelID = 0;
    std::vector<LevelData> levelData;
};
