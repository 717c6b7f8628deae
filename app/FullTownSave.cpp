/*
 * Prepares a town with everything bought, in two independent parts. WriteFullTownSave goes through
 * the sites of a built town and writes their records as JSON files into the save folder, while
 * AllowLoosePickUps only changes settings in memory.
 */
#include "app/FullTownSave.h"

#include <algorithm>

#include "game/data/SettingsAssets.h"

#include "game/core/PrefabIds.h"

#include <string>
#include <vector>

#include "engine/platform/json/Json.h"
#include "game/data/GameData/AreaData.h"
#include "game/data/GameData/BuildingData.h"
#include "game/data/GameData/StaffData.h"
#include "game/data/GameData/VendorData.h"
#include "game/town/BuiltTown.h"
#include "game/town/TownLayout.h"

void WriteFullTownSave(Game& game, DataFolder& folder) {
    const BuiltTown& town = game.Town();
    // The id stands in both the file name and the record: id 3 is written to
    // "/BuildingDataId3.json".
    for (const BuiltBuilding& b : town.buildings)
        folder.WriteAllText("/BuildingDataId" + std::to_string(b.layout->id) + ".json",
                            ToJson(GameData::BuildingData(b.layout->id, b.layout->name, true, true)));
    for (const BuiltArea& a : town.areas)
        folder.WriteAllText("/AreaDataId" + std::to_string(a.layout->id) + ".json",
                            ToJson(GameData::AreaData(a.layout->id, a.layout->name, true, true)));
    const auto& slots = game.Assets().gameSettings.staffProperties.staffDatas;
    // Both staff files get the same list, taken from the slots in the game's settings, each with
    // its flag set to true.
    for (const char* name : {"StaffData", "CaravanRVStaffData"}) {
        std::vector<Structs::StaffProperty> hired;
        for (const Structs::StaffProperty& slot : slots) hired.push_back({slot.name, true});
        folder.WriteAllText(std::string("/") + name + ".json",
                            ToJson(GameData::StaffData(hired, 0, 0, std::string(name), true)));
    }
    folder.WriteAllText("/VendorData.json", ToJson(GameData::VendorData(true, true)));
}

void AllowLoosePickUps(SettingsAssets& assets, int count) {
    // A count of 100 gives a limit of 1000 and a pool of at least 200; max keeps a pool that is
    // already larger.
    assets.gameSettings.moneyMaximumMoneyInScene = count * 10;
    for (PrefabData& entry : assets.gamePrefabsData.PrefabDataList)
        if (entry.id == PrefabIds::MoneyPickup) entry.size = std::max(entry.size, count * 2);
}
