#pragma once
#include <string_view>

namespace GameData {
class PlayerData;
class StaffData;
class AreaData;
class BuildingData;
class VendorData;
}  // namespace GameData

// Where a fresh record saves itself: the level manager's SaveData overloads, one per kind.
// Each serialises the record and writes its file at once; the player, staff and vendor
// overloads also keep the record as the level's current one.
class IRecordSaver {
  public:
    virtual ~IRecordSaver() = default;

    virtual void SaveData(const GameData::PlayerData& data) = 0;
    // `DataName` names the file ("/" + DataName + ".json"); `isCaravan` picks the RV slot.
    virtual void SaveData(const GameData::StaffData& data, std::string_view DataName, bool isCaravan) = 0;
    virtual void SaveData(const GameData::AreaData& data) = 0;
    virtual void SaveData(const GameData::BuildingData& data) = 0;
    virtual void SaveData(const GameData::VendorData& data) = 0;
};
