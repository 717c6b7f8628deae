#pragma once
#include <string>
#include <vector>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/Structs/VisualProperties.h"

// One motorcycle model (a settings asset). References are by name: `MotorcycleImage` names a
// sprite, `clip` a sound clip of Sounds, the wheel and handle-bar names are mesh names of
// parts in `VisualProperties` (empty when the model has no such part).
struct MotorcycleProperties {
    std::string MotorcycleName;  // "Vespa", "Chopper" or "Racing"; the model's key
    std::string MotorcycleImage;
    float speed = 0;
    float buyPrice = 0;
    float warmingCapacity = 0;
    std::string clip;
    std::string rearWheelName;
    std::string frontWheelName;
    std::string handleBarName;
    std::vector<Structs::VisualProperties> VisualProperties;
    std::string obj;  // not read by any behaviour
};

template <>
struct JsonRecord<MotorcycleProperties> {
    static constexpr auto members = std::tuple{
        JsonField{"MotorcycleName", &MotorcycleProperties::MotorcycleName},
        JsonField{"MotorcycleImage", &MotorcycleProperties::MotorcycleImage},
        JsonField{"speed", &MotorcycleProperties::speed},
        JsonField{"buyPrice", &MotorcycleProperties::buyPrice},
        JsonField{"warmingCapacity", &MotorcycleProperties::warmingCapacity},
        JsonField{"clip", &MotorcycleProperties::clip},
        JsonField{"rearWheelName", &MotorcycleProperties::rearWheelName},
        JsonField{"frontWheelName", &MotorcycleProperties::frontWheelName},
        JsonField{"handleBarName", &MotorcycleProperties::handleBarName},
        JsonField{"VisualProperties", &MotorcycleProperties::VisualProperties},
        JsonField{"obj", &MotorcycleProperties::obj},
    };
};
