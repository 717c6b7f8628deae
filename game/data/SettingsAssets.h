/*
 * Gathers the authored assets into one aggregate that SettingsLoader reads from JSON and then
 * passes on to be checked.
 */
#pragma once
#include <vector>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/Currency.h"
#include "game/data/GamePrefabsData.h"
#include "game/data/GameSettings.h"
#include "game/data/Sounds.h"

// Every authored data asset, as content/settings.json holds them.
struct SettingsAssets {
    GameSettings gameSettings;
    std::vector<Currency> currencies;
    Sounds sounds;
    GamePrefabsData gamePrefabsData;
};

template <>
struct JsonRecord<SettingsAssets> {
    // SettingsRangeCheck spells gameSettings and gamePrefabsData in its fault paths, so renaming
    // either key means changing it there too.
    static constexpr auto members = std::tuple{
        JsonField{"gameSettings", &SettingsAssets::gameSettings},
        JsonField{"currencies", &SettingsAssets::currencies},
        JsonField{"sounds", &SettingsAssets::sounds},
        JsonField{"gamePrefabsData", &SettingsAssets::gamePrefabsData},
    };
};
