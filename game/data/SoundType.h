/*
 * Ties each sound kind to its JSON name by position, so the names must follow the enum's values.
 */
#pragma once
#include <array>
#include <string_view>

#include "engine/platform/json/JsonCodec.h"

enum class SoundType { Sfx = 0, Music = 1 };

template <>
struct JsonEnumNames<SoundType> {
    static constexpr std::array<std::string_view, 2> names{"Sfx", "Music"};
};
