/*
 * Builds a courier record; a fresh one marks itself initialized, then goes to the current saver
 * with its name and a flag for the RV.
 */
#include "game/data/GameData/StaffData.h"

#include "game/data/Constants.h"
#include "game/data/IRecordSaver.h"
#include "game/data/RecordSaving.h"

namespace GameData {

StaffData::StaffData(SharedArray<Structs::StaffProperty> stafDatas, int currentStackCapacityLevel,
                     int currentChargeSpeedLevel, std::optional<std::string> DataName, bool Initialized)
    : staffDatas(std::move(stafDatas)),
      currentStackCapacityLevel(currentStackCapacityLevel),
      currentChargeSpeedLevel(currentChargeSpeedLevel),
      dataName(std::move(DataName)),
      initialized_(Initialized) {
    if (initialized_) return;
    initialized_ = true;
    // A record without a name compares unequal here, so it is saved with isCaravan false.
    const bool isCaravan = dataName == Constants::Data::JSONDatas::CaravanRVStaffData;
    RecordSaving::Saver().SaveData(*this, dataName.value_or(""), isCaravan);
}

}  // namespace GameData
