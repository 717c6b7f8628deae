#pragma once
#include <string>

#include "engine/platform/json/JsonRecord.h"

// One kind of pooled object: the id callers ask for, the template (named, since templates are
// factory functions registered in code) and how many copies the pool makes at start-up.
struct PrefabData {
    int id = 0;
    std::string prefab;
    int size = 0;
};

template <>
struct JsonRecord<PrefabData> {
    static constexpr auto members = std::tuple{
        JsonField{"id", &PrefabData::id},
        JsonField{"prefab", &PrefabData::prefab},
        JsonField{"size", &PrefabData::size},
    };
};
