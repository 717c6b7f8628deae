#pragma once
#include <vector>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/Audio.h"

// The named sounds (a settings asset).
struct Sounds {
    std::vector<Audio> audios;
};

template <>
struct JsonRecord<Sounds> {
    static constexpr auto members = std::tuple{JsonField{"audios", &Sounds::audios}};
};
