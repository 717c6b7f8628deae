/*
 * Follows the member pointers of an upgrade row into whichever settings or saved records the
 * caller passes, so a row stores no prices or levels itself. The default table sets each pointer
 * beside the same field's name as text, which SettingsValidator puts in its faults.
 */
#include "game/data/LevelUpgrade.h"

#include "game/data/GameSettings.h"

// Refers into `settings`, so the result lasts as long as that object. The row must have set
// `prices`, which starts as a null member pointer.
const std::vector<float>& LevelUpgrade::Prices(const GameSettings& settings) const {
    return settings.*prices;
}

std::size_t LevelUpgrade::LevelCount(const GameSettings& settings) const {
    // The generic lambda is compiled for int and float tables alike, and the visit runs the one
    // this row holds.
    return std::visit([&settings](auto table) { return (settings.*table).size(); }, levels);
}

int LevelUpgrade::CurrentLevel(const GameData::PlayerData& player, const GameData::StaffData& staff) const {
    // The first star belongs to the `.*` operator; the second unwraps the pointer that get_if
    // returns.
    if (const auto* field = std::get_if<int GameData::PlayerData::*>(&level)) return player.**field;
    return staff.*std::get<int GameData::StaffData::*>(level);
}

std::vector<LevelUpgrade> DefaultLevelUpgrades() {
    using S = GameSettings;
    using Player = GameData::PlayerData;
    using Staff = GameData::StaffData;
    // Rider and staff rows share level field names; the record type in the last pointer is what
    // makes ForStaff differ.
    return {
        {"PlayerCapacityGroup", "rider capacity", "CAPACITY", "Carry more boxes", "CapacityIcon",
         "playerCapacityUpgradePrices", &S::playerCapacityUpgradePrices, "playerStackCapacitiesByLevel",
         &S::playerStackCapacitiesByLevel, "currentStackCapacityLevel", &Player::currentStackCapacityLevel},
        {"PlayerChargeSpeedGroup", "rider charge speed", "LOADING SPEED", "Take boxes faster",
         "ChargeSpeedIcon", "playerChargeSpeedUpgradePrices", &S::playerChargeSpeedUpgradePrices,
         "playerChargeSpeedsByLevel", &S::playerChargeSpeedsByLevel, "currentChargeSpeedLevel",
         &Player::currentChargeSpeedLevel},
        {"StaffCapacityGroup", "courier capacity", "CAPACITY", "Couriers carry more boxes", "CapacityIcon",
         "staffCapacityUpgradePrices", &S::staffCapacityUpgradePrices, "staffCapacitiesByLevel",
         &S::staffCapacitiesByLevel, "currentStackCapacityLevel", &Staff::currentStackCapacityLevel},
        {"StaffChargeSpeedGroup", "courier charge speed", "LOADING SPEED", "Couriers take boxes faster",
         "ChargeSpeedIcon", "staffChargeSpeedUpgradePrices", &S::staffChargeSpeedUpgradePrices,
         "staffChargeSpeedsByLevel", &S::staffChargeSpeedsByLevel, "currentChargeSpeedLevel",
         &Staff::currentChargeSpeedLevel},
    };
}
