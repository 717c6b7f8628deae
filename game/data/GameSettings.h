#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/BuildingProperties.h"
#include "game/data/GameData/StaffData.h"
#include "game/data/LevelUpgrade.h"
#include "game/data/MotorcycleProperties.h"
#include "game/data/StackDirection.h"

// Everything a designer tunes (a settings asset, read-only at run time). Level tables are
// indexed by a 0-based level; price tables by level + 1, by a site id, or by the number of
// couriers already hired. Money is in units of Money.
struct GameSettings {
    std::string lockedMat;  // what a building for sale wears; empty: its own look

    // Player Properties
    std::vector<MotorcycleProperties> motorcycleProperties;  // "Chopper", "Racing", "Vespa"
    float playerDefaultChargeSpeed = 0;                      // not read by any behaviour
    int playerDefaultStackCapacity = 0;                      // not read by any behaviour
    // SettingsRangeCheck wants more than 0 here, so the default does not pass and the file has to
    // supply a value.
    float motorcycleSpeedMultiplier = 0;
    float motorcycleWarmingIncreaseSpeed = 0;
    // Indexed by level + 1: the upgrade from level 0 to level 1 costs entry 1, and entry 0 is not
    // reached from a valid level.
    std::vector<float> playerCapacityUpgradePrices;
    std::vector<float> playerChargeSpeedUpgradePrices;
    // Smaller is faster: 0.5 means two pizzas a second. Entries may run from 0 to 3600.
    std::vector<float> playerChargeSpeedsByLevel;  // seconds per pizza taken
    // Level 0 reads entry 0, unlike the price tables. Each entry must be from 1 to 1000.
    std::vector<int> playerStackCapacitiesByLevel;
    int playerUpgradeShowServeThreshold = 0;

    // Building Properties
    std::vector<BuildingProperties> buildingProperties;
    // Only the presence of an id counts, so order and duplicates make no difference. The list is
    // consulted when a BuildingData is built as not initialized; editing it does not change a
    // building already saved as initialized.
    std::vector<int> buildingInitiallyUnlockedIds;
    // The site id is the index, so id 3 costs the fourth entry, and inserting a price in the
    // middle shifts those of the later ids.
    std::vector<int> buildingUnlockPricesByIds;
    // Must not exceed the maximum below; equal ends pass the check.
    float buildingMinWaitForAskPizza = 0;
    float buildingMaxWaitForAskPizza = 0;
    int buildingMinPizzaCountToAsk = 0;
    // With a minimum of 1 and a maximum of 4 an order is for 1, 2 or 3 pizzas.
    int buildingMaxPizzaCountToAsk = 0;  // exclusive

    // Camera Properties
    glm::vec3 cameraOffset{0, 0, 0};
    glm::vec3 cameraEulerAngles{0, 0, 0};  // degrees
    float cameraSmoothFactor = 8;
    float cameraFieldOfView = 60;  // vertical, degrees

    // Stacker Properties
    StackDirection stackDirection = StackDirection::Up;
    float stackOffsetBetween = 0;
    glm::vec3 stackLocalEulerAngles{0, 0, 0};  // not read by any behaviour
    float stackSpeed = 8;

    // Vendor Properties
    int vendorUnlockPrice = 0;
    std::vector<glm::vec3> vendorWaypointsInWorldSpace;
    float vendorMovementSpeed = 0;
    float vendorRotationSpeed = 0;
    float vendorSpawnPossibilityThreshold = 0;  // 0 to 100
    int vendorMinSpawnCount = 0;
    // With a minimum of 2 and a maximum of 5 the count is 2, 3 or 4.
    int vendorMaxSpawnCount = 0;  // exclusive

    // Economy Properties
    float moneyEarnByPizza = 0;
    // Must be from 1 to 10000, so the default of 0 does not pass the range check.
    int moneyMaximumMoneyInScene = 0;
    bool moneyOnlyRemoveWhenMaximumMoneyReachedInScene = false;

    // Staff Properties
    float staffMovementSpeed = 0;
    float staffRotationSpeed = 0;
    // Its default constructor saves nothing, so a GameSettings can be created before RecordSaving
    // has a saver.
    GameData::StaffData staffProperties;  // the template of both staff records: only its slots are read
    std::vector<float> staffCapacityUpgradePrices;
    std::vector<float> staffChargeSpeedUpgradePrices;
    // Indexed by the couriers already hired: the first costs entry 0, the third entry 2.
    std::vector<float> staffUnlockPrices;
    std::vector<int> staffCapacitiesByLevel;
    std::vector<float> staffChargeSpeedsByLevel;

    // Slot Properties
    float SlotWaitDuration = 0;

    // Area Properties
    std::vector<int> areaUnlockPricesByIds;

    // Caravan RV Properties
    std::vector<float> rvstaffUnlockPrices;

    // Picnic Caravan Properties. Be careful adjusting with these parameters. It can cost a lot
    // of performance.
    float PicnicAiCallRoutineDuration = 0;
    int picnicAreaMaxAICount = 0;

    // The garage's level upgrades, each naming its prices and level table above; code, not
    // content (a row holds member pointers), so settings.json does not list it.
    std::vector<LevelUpgrade> levelUpgrades = DefaultLevelUpgrades();
};

template <>
struct JsonRecord<GameSettings> {
    using S = GameSettings;
    static constexpr auto members = std::tuple{
        JsonField{"lockedMat", &S::lockedMat},
        JsonField{"motorcycleProperties", &S::motorcycleProperties},
        JsonField{"playerDefaultChargeSpeed", &S::playerDefaultChargeSpeed},
        JsonField{"playerDefaultStackCapacity", &S::playerDefaultStackCapacity},
        JsonField{"motorcycleSpeedMultiplier", &S::motorcycleSpeedMultiplier},
        JsonField{"motorcycleWarmingIncreaseSpeed", &S::motorcycleWarmingIncreaseSpeed},
        JsonField{"playerCapacityUpgradePrices", &S::playerCapacityUpgradePrices},
        JsonField{"playerChargeSpeedUpgradePrices", &S::playerChargeSpeedUpgradePrices},
        JsonField{"playerChargeSpeedsByLevel", &S::playerChargeSpeedsByLevel},
        JsonField{"playerStackCapacitiesByLevel", &S::playerStackCapacitiesByLevel},
        JsonField{"playerUpgradeShowServeThreshold", &S::playerUpgradeShowServeThreshold},
        JsonField{"buildingProperties", &S::buildingProperties},
        JsonField{"buildingInitiallyUnlockedIds", &S::buildingInitiallyUnlockedIds},
        JsonField{"buildingUnlockPricesByIds", &S::buildingUnlockPricesByIds},
        JsonField{"buildingMinWaitForAskPizza", &S::buildingMinWaitForAskPizza},
        JsonField{"buildingMaxWaitForAskPizza", &S::buildingMaxWaitForAskPizza},
        JsonField{"buildingMinPizzaCountToAsk", &S::buildingMinPizzaCountToAsk},
        JsonField{"buildingMaxPizzaCountToAsk", &S::buildingMaxPizzaCountToAsk},
        JsonField{"cameraOffset", &S::cameraOffset},
        JsonField{"cameraEulerAngles", &S::cameraEulerAngles},
        JsonField{"cameraSmoothFactor", &S::cameraSmoothFactor},
        JsonField{"cameraFieldOfView", &S::cameraFieldOfView},
        JsonField{"stackDirection", &S::stackDirection},
        JsonField{"stackOffsetBetween", &S::stackOffsetBetween},
        JsonField{"stackLocalEulerAngles", &S::stackLocalEulerAngles},
        JsonField{"stackSpeed", &S::stackSpeed},
        JsonField{"vendorUnlockPrice", &S::vendorUnlockPrice},
        JsonField{"vendorWaypointsInWorldSpace", &S::vendorWaypointsInWorldSpace},
        JsonField{"vendorMovementSpeed", &S::vendorMovementSpeed},
        JsonField{"vendorRotationSpeed", &S::vendorRotationSpeed},
        JsonField{"vendorSpawnPossibilityThreshold", &S::vendorSpawnPossibilityThreshold},
        JsonField{"vendorMinSpawnCount", &S::vendorMinSpawnCount},
        JsonField{"vendorMaxSpawnCount", &S::vendorMaxSpawnCount},
        JsonField{"moneyEarnByPizza", &S::moneyEarnByPizza},
        JsonField{"moneyMaximumMoneyInScene", &S::moneyMaximumMoneyInScene},
        JsonField{"moneyOnlyRemoveWhenMaximumMoneyReachedInScene",
                  &S::moneyOnlyRemoveWhenMaximumMoneyReachedInScene},
        JsonField{"staffMovementSpeed", &S::staffMovementSpeed},
        JsonField{"staffRotationSpeed", &S::staffRotationSpeed},
        JsonField{"staffProperties", &S::staffProperties},
        JsonField{"staffCapacityUpgradePrices", &S::staffCapacityUpgradePrices},
        JsonField{"staffChargeSpeedUpgradePrices", &S::staffChargeSpeedUpgradePrices},
        JsonField{"staffUnlockPrices", &S::staffUnlockPrices},
        JsonField{"staffCapacitiesByLevel", &S::staffCapacitiesByLevel},
        JsonField{"staffChargeSpeedsByLevel", &S::staffChargeSpeedsByLevel},
        JsonField{"SlotWaitDuration", &S::SlotWaitDuration},
        JsonField{"areaUnlockPricesByIds", &S::areaUnlockPricesByIds},
        JsonField{"rvstaffUnlockPrices", &S::rvstaffUnlockPrices},
        JsonField{"PicnicAiCallRoutineDuration", &S::PicnicAiCallRoutineDuration},
        JsonField{"picnicAreaMaxAICount", &S::picnicAreaMaxAICount},
    };
};
