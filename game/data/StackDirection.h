#pragma once
#include <array>
#include <string_view>

#include "engine/platform/json/JsonCodec.h"

// The way a pizza stack grows from its holder.
enum class StackDirection { Up = 0, Forward = 1 };

template <>
struct JsonEnumNames<StackDirection> {
    static constexpr std::array<std::string_view, 2> names{"Up", "Forward"};
};
