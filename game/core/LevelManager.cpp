#include "game/core/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/FileError.h"
#include "engine/platform/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "game/caravan/CaravanRV.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/SaveRecordCheck.h"
#include "game/core/SaveRecordRepair.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/picnic/PicnicCaravan.h"
#include "game/player/PlayerController.h"
#include "game/town/Area.h"
#include "game/town/Building.h"
#include "game/town/PizzaShop.h"
#include "game/util/Extensions.h"
#include "game/vendor/VendorAI.h"

namespace {
const std::string kPlayerFile = "/PlayerData.json";
const std::string kVendorFile = "/VendorData.json";

std::string StaffFile(std::string_view dataName) {
    return "/" + std::string(dataName) + ".json";
}
std::string AreaFile(int id) {
    return "/AreaDataId" + std::to_string(id) + ".json";
}
std::string BuildingFile(int id) {
    return "/BuildingDataId" + std::to_string(id) + ".json";
}

// For records that need nothing beyond their JSON shape.
template <class Record>
std::optional<std::string> NoProblem(const Record&) {
    return std::nullopt;
}
template <class Record>
std::vector<std::string> NoRepair(Record&) {
    return {};
}

void LogRepairs(Log& log, const std::string& path, const std::vector<std::string>& repairs) {
    std::string line = "Save file " + path + " was mended: ";
    for (std::size_t i = 0; i < repairs.size(); ++i) line += (i == 0 ? "" : "; ") + repairs[i];
    log.Write(line + ". It is saved so from its next save.");
}

// The loaded record, or a fresh one made only when there is none (a fresh record saves itself).
template <class Record, class MakeFresh>
Record LoadedOr(std::optional<Record> loaded, MakeFresh&& makeFresh) {
    return loaded ? std::move(*loaded) : makeFresh();
}
}  // namespace

void LevelManager::Initialize() {
    GameManager& game = *GameManager::Instance();
    gameSettings = &game.DataManager().GameSettings();
    ClearLevel();
    SetLevel();
    AnalyticsClient& analytics = game.Services().analytics;
    analytics.Initialize();
    analytics.StartSession();
    analytics.StartTimer("LevelStarted");
}

void LevelManager::ClearLevel() {
    PoolManager& pool = GameManager::Instance()->PoolManager();
    for (Transform* object : currentObjects) {
        OPrefabInfo* info = object->gameObject().GetComponent<OPrefabInfo>();
        // A box that went back with its customer is still listed; it is idle already.
        if (!pool.IsPooled(*info)) pool.RePoolObject(*info);
    }
    currentObjects.clear();
}

void LevelManager::SetLevel() {
    const std::string_view staffName = Constants::Data::JSONDatas::StaffData;
    const std::string_view rvStaffName = Constants::Data::JSONDatas::CaravanRVStaffData;

    // 1. The vendor: a missing file means not bought yet, and nothing is written.
    vendorData = LoadRecord<GameData::VendorData>(kVendorFile, NoRepair<GameData::VendorData>,
                                                  NoProblem<GameData::VendorData>)
                     .value_or(GameData::VendorData(false, true));
    // 2. The rider: a fresh record owns the "Vespa" only and saves itself.
    const auto playerProblem = [&](const GameData::PlayerData& r) {
        return SaveRecordCheck::Problem(r, *gameSettings);
    };
    const auto playerRepair = [&](GameData::PlayerData& r) {
        return SaveRecordRepair::Repair(r, *gameSettings);
    };
    playerData = LoadedOr(LoadRecord<GameData::PlayerData>(kPlayerFile, playerRepair, playerProblem), [&] {
        return GameData::PlayerData(
            GameData::MotorcycleData(Extensions::Convert(gameSettings->motorcycleProperties), "Vespa"), 0, 0,
            false);
    });
    // 3 and 4. Both staff records start as independent copies of the template's slots.
    const auto freshStaff = [&](std::string_view name) {
        return GameData::StaffData(Extensions::Convert(gameSettings->staffProperties), 0, 0,
                                   std::string(name), false);
    };
    const auto loadStaff = [&](std::string_view name) {
        return LoadedOr(
            LoadRecord<GameData::StaffData>(
                StaffFile(name), [&](GameData::StaffData& r) { return SaveRecordRepair::Repair(r, name); },
                [&](const GameData::StaffData& r) {
                    return SaveRecordCheck::Problem(r, *gameSettings, name);
                }),
            [&] { return freshStaff(name); });
    };
    staffData = loadStaff(staffName);
    caravanRVStaffData = loadStaff(rvStaffName);
    // 5 and 6.
    SetAreas();
    SetBuildings();
    // 7. The vendor, with the first area's record as that area holds it now.
    vendorAI->Initialize(*gameSettings, vendorData, areas.front()->AreaData());
    // 8. The rider sets itself up from playerData and points the camera at itself.
    currentPlayer->ResetBehaviour();
    // 9. The pizza shop resets its hire slot and spawns a courier per hired slot.
    currentPizzaShop->ResetBehaviour();
    // 10. The caravan RV does the same for its staff and starts its customers.
    currentCaravanRV->ResetBehaviour();
    // 11. The picnic caravan opens when its area is unlocked.
    currentPicnicCaravan->Initialize();
}

void LevelManager::SetAreas() {
    for (Area* area : areas) {
        const auto problem = [&](const GameData::AreaData& r) {
            return SaveRecordCheck::Problem(r, area->id);
        };
        GameData::AreaData record = LoadedOr(
            LoadRecord<GameData::AreaData>(AreaFile(area->id), NoRepair<GameData::AreaData>, problem),
            [&] { return GameData::AreaData(area->id, area->Name, area->isUnlocked, false); });
        area->Initialize(*gameSettings, std::move(record));
    }
}

void LevelManager::SetBuildings() {
    for (Building* building : buildings) {
        const auto problem = [&](const GameData::BuildingData& r) {
            return SaveRecordCheck::Problem(r, building->id, *gameSettings);
        };
        GameData::BuildingData record = LoadedOr(
            LoadRecord<GameData::BuildingData>(BuildingFile(building->id), NoRepair<GameData::BuildingData>,
                                               problem),
            [&] {
                return GameData::BuildingData(building->id, building->Name, building->isUnlocked, false);
            });
        building->Initialize(*gameSettings, std::move(record));
    }
}

void LevelManager::CreateLevel() {
    ClearLevel();
    SetLevel();
}

void LevelManager::Update() {
    const auto limit = static_cast<std::size_t>(std::max(gameSettings->moneyMaximumMoneyInScene, 0));
    if (currentMoneys.empty() || currentMoneys.size() < limit) return;
    OPrefabInfo& oldest = *currentMoneys.front();
    currentMoneys.erase(currentMoneys.begin());
    // It leaves the level's list too, or a later ClearLevel would return it twice.
    std::erase(currentObjects, &oldest.transform());
    GameManager::Instance()->PoolManager().RePoolObject(oldest);
    if (!gameSettings->moneyOnlyRemoveWhenMaximumMoneyReachedInScene)
        GameManager::Instance()->EconomyManager().EarnCurrency(CurrencyType::Money,
                                                               gameSettings->moneyEarnByPizza);
}

void LevelManager::SaveData(const GameData::PlayerData& data) {
    playerData = data;
    WriteRecord(kPlayerFile, ToJson(data));
}

void LevelManager::SaveData(const GameData::StaffData& data, std::string_view DataName, bool isCaravan) {
    (isCaravan ? caravanRVStaffData : staffData) = data;
    WriteRecord(StaffFile(DataName), ToJson(data));
}

void LevelManager::SaveData(const GameData::AreaData& data) {
    WriteRecord(AreaFile(data.id), ToJson(data));
}

void LevelManager::SaveData(const GameData::BuildingData& data) {
    WriteRecord(BuildingFile(data.id), ToJson(data));
}

void LevelManager::SaveData(const GameData::VendorData& data) {
    vendorData = data;
    WriteRecord(kVendorFile, ToJson(data));
}

void LevelManager::WriteRecord(std::string_view fileName, const std::string& json) {
    DataManager& data = GameManager::Instance()->DataManager();
    data.WriteToJson(data.CombinePath(fileName), json);
}

// A file that exists but cannot be read, parsed or used with these settings and this town is
// kept aside rather than overwritten by the default record's self-save; the level then goes on
// as if it were missing. One that was mended says so in one log line.
template <class Record, class Repair, class ProblemOf>
std::optional<Record> LevelManager::LoadRecord(std::string_view fileName, const Repair& repair,
                                               const ProblemOf& problemOf) {
    DataManager& data = GameManager::Instance()->DataManager();
    const std::string path = data.CombinePath(fileName);
    std::string reason;
    try {
        if (!data.CheckFileExists(path)) return std::nullopt;
        Record record;
        const std::vector<JsonFault> faults = ReadJsonInto(data.ReadFromJson(path), fileName, record);
        if (faults.empty()) {
            const std::vector<std::string> repairs = repair(record);
            const std::optional<std::string> problem = problemOf(record);
            if (!problem) {
                if (!repairs.empty()) LogRepairs(scene().GetLog(), path, repairs);
                return record;
            }
            reason = *problem;
        } else {
            reason = faults.front().message.substr(fileName.size() + 2);  // without "<file>: "
        }
    } catch (const FileError& error) {
        reason = error.what();
    }
    data.KeepAside(path, reason);
    return std::nullopt;
}
