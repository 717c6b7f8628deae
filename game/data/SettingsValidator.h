#pragma once
#include <string_view>
#include <vector>

#include "engine/platform/json/JsonFault.h"
#include "game/data/SettingsAssets.h"
#include "game/data/TownSites.h"

// The start-up checks of the authored assets: what the game's code relies on and would
// otherwise fail on later, in play. Each fault is reported once, naming the file, the field
// (its JSON path) and the value.
class SettingsValidator {
  public:
    static std::vector<JsonFault> Validate(const SettingsAssets& assets, const TownSites& town,
                                           std::string_view fileName);
};
