#pragma once
#include <vector>

#include "game/core/PrefabFactory.h"

// One template kind of the pool: its id, the builder that makes a copy, and how many copies
// are made at start-up.
struct PrefabData {
    int id = 0;
    PrefabFactory::Builder prefab;
    int size = 0;
};

// The pool's templates, in the order the pool builds them.
struct GamePrefabsData {
    std::vector<PrefabData> PrefabDataList;
};
