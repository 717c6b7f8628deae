#pragma once
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "game/data/GameData/PlayerData.h"
#include "game/data/GameData/StaffData.h"

struct GameSettings;

// One level upgrade the garage sells, as a row of GameSettings::levelUpgrades. The upgrade
// panel lays out, wires and draws a row per entry; the settings and save checks, the autoplay
// bot and the scenarios' state paths loop over the same table. A row names where its prices
// and its table of levels live in the settings and where its level is saved.
struct LevelUpgrade {
    // A level in the player's record sells on the rider's page; one in the shop's staff record
    // sells on the staff page, covered until a courier is hired.
    using SavedLevel = std::variant<int GameData::PlayerData::*, int GameData::StaffData::*>;
    using LevelTable = std::variant<std::vector<int> GameSettings::*, std::vector<float> GameSettings::*>;

    std::string groupName;  // the buy button's object name, which scenarios click and read
    std::string offerName;  // as the autoplay summary names a purchase
    std::string title;
    std::string hint;
    std::string icon;  // a sprite name
    // The price of level i at index i (the first level is where a game starts).
    std::string pricesField;
    std::vector<float> GameSettings::*prices = nullptr;
    // One entry per level: what the level gives.
    std::string levelsField;
    LevelTable levels;
    // The saved 0-based level.
    std::string levelField;
    SavedLevel level;

    bool ForStaff() const { return std::holds_alternative<int GameData::StaffData::*>(level); }
    const std::vector<float>& Prices(const GameSettings& settings) const;
    std::size_t LevelCount(const GameSettings& settings) const;
    // The saved level from whichever record holds it.
    int CurrentLevel(const GameData::PlayerData& player, const GameData::StaffData& staff) const;
};

// Rider capacity, rider charge speed, courier capacity and courier charge speed, in the
// panel's order.
std::vector<LevelUpgrade> DefaultLevelUpgrades();
