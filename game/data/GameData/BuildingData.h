#pragma once
#include <optional>
#include <string>

#include "engine/platform/json/JsonRecord.h"

namespace GameData {

// The saved state of one building of the town; `id` also names its file.
class BuildingData {
  public:
    int id = 0;
    std::optional<std::string> Name;  // selects the building's look
    bool isUnlocked = false;

    BuildingData() = default;
    // With `Initialized` false: unlocked as well when the settings' buildingInitiallyUnlockedIds
    // lists its id, then initialized and saved.
    BuildingData(int id, std::optional<std::string> Name, bool isUnlocked, bool Initialized);

    bool Initialized() const { return initialized_; }
    bool operator==(const BuildingData&) const = default;

  private:
    bool initialized_ = false;
};

}  // namespace GameData

template <>
struct JsonRecord<GameData::BuildingData> {
    static constexpr auto members = std::tuple{
        JsonField{"id", &GameData::BuildingData::id},
        JsonField{"Name", &GameData::BuildingData::Name},
        JsonField{"isUnlocked", &GameData::BuildingData::isUnlocked},
        JsonProperty{"Initialized", &GameData::BuildingData::Initialized},
    };
};
