#pragma once
#include "engine/platform/json/JsonRecord.h"
#include "game/data/GameData/MotorcycleData.h"

namespace GameData {

// The rider's progress: motorcycles and the two upgrade levels (0-based).
class PlayerData {
  public:
    MotorcycleData motorcycleData;
    int currentStackCapacityLevel = 0;
    int currentChargeSpeedLevel = 0;

    // The record as a read from a file starts: zeros, not initialized; saves nothing.
    PlayerData() = default;
    // With `Initialized` false this is a fresh record: it becomes initialized and saves itself.
    PlayerData(MotorcycleData motorcycleData, int currentStackCapacityLevel, int currentChargeSpeedLevel,
               bool Initialized);

    // Created and saved at least once; only the constructor sets it, a read never does.
    bool Initialized() const { return initialized_; }
    bool operator==(const PlayerData&) const = default;

  private:
    bool initialized_ = false;
};

}  // namespace GameData

template <>
struct JsonRecord<GameData::PlayerData> {
    static constexpr auto members = std::tuple{
        JsonField{"motorcycleData", &GameData::PlayerData::motorcycleData},
        JsonProperty{"Initialized", &GameData::PlayerData::Initialized},
        JsonField{"currentStackCapacityLevel", &GameData::PlayerData::currentStackCapacityLevel},
        JsonField{"currentChargeSpeedLevel", &GameData::PlayerData::currentChargeSpeedLevel},
    };
};
