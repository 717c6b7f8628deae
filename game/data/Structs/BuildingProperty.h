#pragma once
#include <optional>
#include <string>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/SharedArray.h"

namespace Structs {

// A building's look: `Name` is the key buildings match their own name against; `mesh` names a
// mesh of the mesh library and `materials` name material colours.
struct BuildingProperty {
    std::optional<std::string> Name;
    std::optional<std::string> mesh;
    SharedArray<std::string> materials;
    bool operator==(const BuildingProperty&) const = default;
};

}  // namespace Structs

template <>
struct JsonRecord<Structs::BuildingProperty> {
    static constexpr auto members = std::tuple{
        JsonField{"Name", &Structs::BuildingProperty::Name},
        JsonField{"mesh", &Structs::BuildingProperty::mesh},
        JsonField{"materials", &Structs::BuildingProperty::materials},
    };
};
