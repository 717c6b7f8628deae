#pragma once
#include <array>
#include <string_view>

#include "engine/platform/json/JsonCodec.h"

// The game's currencies; the name is part of the balance's preference key ("MoneyAmount").
enum class CurrencyType { Money = 0 };

template <>
struct JsonEnumNames<CurrencyType> {
    static constexpr std::array<std::string_view, 1> names{"Money"};
};
