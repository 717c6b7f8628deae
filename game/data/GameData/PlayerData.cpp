/*
 * Builds the rider's record; a fresh one, passed as not initialized, marks itself initialized and
 * hands itself to the current saver.
 */
#include "game/data/GameData/PlayerData.h"

#include "game/data/IRecordSaver.h"
#include "game/data/RecordSaving.h"

namespace GameData {

PlayerData::PlayerData(MotorcycleData motorcycleData, int currentStackCapacityLevel,
                       int currentChargeSpeedLevel, bool Initialized)
    : motorcycleData(std::move(motorcycleData)),
      currentStackCapacityLevel(currentStackCapacityLevel),
      currentChargeSpeedLevel(currentChargeSpeedLevel),
      initialized_(Initialized) {
    if (initialized_) return;
    // Set before SaveData, so the record handed over already reports Initialized() as true.
    initialized_ = true;
    RecordSaving::Saver().SaveData(*this);
}

}  // namespace GameData
