#pragma once
#include <string>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/Structs/BuildingProperty.h"

// One building look (a settings asset).
struct BuildingProperties {
    Structs::BuildingProperty buildingProperties;
    std::string buildingFBX;  // not read by any behaviour

    // The editor's check after every edit (the settings loader runs it after reading): a look
    // with a mesh is named after it; one whose mesh was cleared keeps its last name.
    void OnValidate();
};

template <>
struct JsonRecord<BuildingProperties> {
    static constexpr auto members = std::tuple{
        JsonField{"buildingProperties", &BuildingProperties::buildingProperties},
        JsonField{"buildingFBX", &BuildingProperties::buildingFBX},
    };
};
