/*
 * Implements the saver interface for tests by turning each record into JSON at once and appending
 * it to a list in call order. Since the text is made during the call, later changes to a record do
 * not alter an earlier entry.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/platform/json/Json.h"
#include "game/data/GameData/AreaData.h"
#include "game/data/GameData/BuildingData.h"
#include "game/data/GameData/PlayerData.h"
#include "game/data/GameData/StaffData.h"
#include "game/data/GameData/VendorData.h"
#include "game/data/IRecordSaver.h"

// Captures what the level manager would write: the file name and the JSON text of every save.
class FakeRecordSaver : public IRecordSaver {
  public:
    struct Save {
        std::string fileName;
        std::string text;
        bool isCaravan = false;
    };

    void SaveData(const GameData::PlayerData& data) override {
        saves.push_back({"/PlayerData.json", ToJson(data)});
    }
    // The caller chooses the file name only for staff, and only this overload passes a caravan
    // flag on; entries from the others keep the default of false.
    void SaveData(const GameData::StaffData& data, std::string_view DataName, bool isCaravan) override {
        saves.push_back({"/" + std::string(DataName) + ".json", ToJson(data), isCaravan});
    }
    void SaveData(const GameData::AreaData& data) override {
        saves.push_back({"/AreaDataId" + std::to_string(data.id) + ".json", ToJson(data)});
    }
    void SaveData(const GameData::BuildingData& data) override {
        saves.push_back({"/BuildingDataId" + std::to_string(data.id) + ".json", ToJson(data)});
    }
    void SaveData(const GameData::VendorData& data) override {
        saves.push_back({"/VendorData.json", ToJson(data)});
    }

    std::vector<Save> saves;
};
