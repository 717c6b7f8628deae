#pragma once
#include <vector>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/PrefabData.h"

// The object pool's templates (a settings asset), in the order the pool builds them.
struct GamePrefabsData {
    std::vector<PrefabData> PrefabDataList;
};

template <>
struct JsonRecord<GamePrefabsData> {
    static constexpr auto members = std::tuple{JsonField{"PrefabDataList", &GamePrefabsData::PrefabDataList}};
};
