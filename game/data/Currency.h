#pragma once
#include <string>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/CurrencyType.h"

// One currency (a settings asset): which one, and the name of its HUD icon sprite.
struct Currency {
    CurrencyType currencyType = CurrencyType::Money;
    std::string currencySprite;
};

template <>
struct JsonRecord<Currency> {
    static constexpr auto members = std::tuple{
        JsonField{"currencyType", &Currency::currencyType},
        JsonField{"currencySprite", &Currency::currencySprite},
    };
};
