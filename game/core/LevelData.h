#pragma once
#include "game/core/TransformData.h"

// One placed template of a level layout.
struct LevelData {
    int prefabID = 0;
    TransformData transformData;
};
