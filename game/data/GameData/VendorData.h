#pragma once
#include "engine/platform/json/JsonRecord.h"

namespace GameData {

// Whether the walking vendor has been bought.
class VendorData {
  public:
    bool isUnlocked = false;

    VendorData() = default;
    // With `Initialized` false: becomes initialized and saves itself.
    VendorData(bool isUnlocked, bool Initialized);

    bool Initialized() const { return initialized_; }
    bool operator==(const VendorData&) const = default;

  private:
    bool initialized_ = false;
};

}  // namespace GameData

template <>
struct JsonRecord<GameData::VendorData> {
    static constexpr auto members = std::tuple{
        JsonField{"isUnlocked", &GameData::VendorData::isUnlocked},
        JsonProperty{"Initialized", &GameData::VendorData::Initialized},
    };
};
