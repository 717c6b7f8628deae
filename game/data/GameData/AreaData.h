#pragma once
#include <optional>
#include <string>

#include "engine/platform/json/JsonRecord.h"

namespace GameData {

// The saved state of one area of the town; `id` also names its file.
class AreaData {
  public:
    int id = 0;
    std::optional<std::string> Name;
    bool isUnlocked = false;

    AreaData() = default;
    // With `Initialized` false: becomes initialized and saves itself.
    AreaData(int id, std::optional<std::string> Name, bool isUnlocked, bool Initialized);

    bool Initialized() const { return initialized_; }
    bool operator==(const AreaData&) const = default;

  private:
    bool initialized_ = false;
};

}  // namespace GameData

template <>
struct JsonRecord<GameData::AreaData> {
    static constexpr auto members = std::tuple{
        JsonField{"id", &GameData::AreaData::id},
        JsonField{"Name", &GameData::AreaData::Name},
        JsonField{"isUnlocked", &GameData::AreaData::isUnlocked},
        JsonProperty{"Initialized", &GameData::AreaData::Initialized},
    };
};
