#pragma once
#include <optional>
#include <string>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/SharedArray.h"
#include "game/data/Structs/MotorcycleProperty.h"

namespace GameData {

// The motorcycles the rider owns and the one in use; saved only inside PlayerData.
struct MotorcycleData {
    SharedArray<Structs::MotorcycleProperty> motorcycleDatas;  // in the settings' order
    // A file without it still names a model that exists rather than none.
    std::optional<std::string> activeMotorcycleName = "Vespa";

    MotorcycleData() = default;
    MotorcycleData(SharedArray<Structs::MotorcycleProperty> motorcycleDatas,
                   std::optional<std::string> activeMotorcycleName)
        : motorcycleDatas(std::move(motorcycleDatas)),
          activeMotorcycleName(std::move(activeMotorcycleName)) {}
    bool operator==(const MotorcycleData&) const = default;
};

}  // namespace GameData

template <>
struct JsonRecord<GameData::MotorcycleData> {
    static constexpr auto members = std::tuple{
        JsonField{"motorcycleDatas", &GameData::MotorcycleData::motorcycleDatas},
        JsonField{"activeMotorcycleName", &GameData::MotorcycleData::activeMotorcycleName},
    };
};
