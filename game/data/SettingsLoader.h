#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/platform/json/JsonFault.h"
#include "game/data/SettingsAssets.h"
#include "game/data/TownSites.h"

// The authored assets as read from their file, and everything wrong with them. The game may
// start only when `faults` is empty.
struct SettingsLoadResult {
    SettingsAssets assets;
    std::vector<JsonFault> faults;
};

// Reads content/settings.json at start-up: wrong JSON types and unknown members (typing
// mistakes in authored content) are faults, and so is everything SettingsValidator finds.
class SettingsLoader {
  public:
    static SettingsLoadResult Load(const std::filesystem::path& file, const TownSites& town);
    // `fileName` is the name the faults give the text.
    static SettingsLoadResult Parse(std::string_view text, std::string_view fileName, const TownSites& town);
};
