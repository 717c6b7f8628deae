#pragma once
#include <optional>
#include <string>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/SharedArray.h"
#include "game/data/Structs/StaffProperty.h"

namespace GameData {

// The couriers of the pizza shop ("StaffData") or of the caravan RV ("CaravanRVStaffData"):
// the slots, hired when `isUnlocked`, and the staff upgrade levels (read from the shop's record).
class StaffData {
  public:
    SharedArray<Structs::StaffProperty> staffDatas;
    int currentStackCapacityLevel = 0;
    int currentChargeSpeedLevel = 0;
    std::optional<std::string> dataName;  // names the file and the level manager's slot

    StaffData() = default;
    // With `Initialized` false: becomes initialized and saves itself, as the RV's record when
    // `DataName` is "CaravanRVStaffData".
    StaffData(SharedArray<Structs::StaffProperty> stafDatas, int currentStackCapacityLevel,
              int currentChargeSpeedLevel, std::optional<std::string> DataName, bool Initialized);

    bool Initialized() const { return initialized_; }
    bool operator==(const StaffData&) const = default;

  private:
    bool initialized_ = false;
};

}  // namespace GameData

template <>
struct JsonRecord<GameData::StaffData> {
    static constexpr auto members = std::tuple{
        JsonField{"staffDatas", &GameData::StaffData::staffDatas},
        JsonField{"currentStackCapacityLevel", &GameData::StaffData::currentStackCapacityLevel},
        JsonField{"currentChargeSpeedLevel", &GameData::StaffData::currentChargeSpeedLevel},
        JsonField{"dataName", &GameData::StaffData::dataName},
        JsonProperty{"Initialized", &GameData::StaffData::Initialized},
    };
};
