#pragma once
#include <string>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/SoundType.h"

// One named sound. `clip` names the clip the audio code synthesises at start-up; `soundName`
// is the key sounds are played by ("coin", "pop"). `soundType` is not read: each request to
// play names its own kind.
struct Audio {
    std::string clip;
    std::string soundName;
    SoundType soundType = SoundType::Sfx;
};

template <>
struct JsonRecord<Audio> {
    static constexpr auto members = std::tuple{
        JsonField{"clip", &Audio::clip},
        JsonField{"soundName", &Audio::soundName},
        JsonField{"soundType", &Audio::soundType},
    };
};
