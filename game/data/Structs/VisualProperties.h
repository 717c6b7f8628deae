#pragma once
#include <optional>
#include <string>

#include "engine/platform/json/JsonRecord.h"
#include "game/data/SharedArray.h"
#include "game/data/Structs/Transform.h"

namespace Structs {

// One visible part of a motorcycle. Looks are built in code: `mesh` names a mesh of the mesh
// library (the part's object is named after it, which is how the movement finds wheels and
// handle bar) and `materials` name material colours.
struct VisualProperties {
    std::optional<std::string> mesh;
    SharedArray<std::string> materials;
    Transform transform;

    VisualProperties() = default;
    VisualProperties(std::optional<std::string> mesh, SharedArray<std::string> materials,
                     const Transform& transform)
        : mesh(std::move(mesh)), materials(std::move(materials)), transform(transform) {}
    bool operator==(const VisualProperties&) const = default;
};

}  // namespace Structs

template <>
struct JsonRecord<Structs::VisualProperties> {
    static constexpr auto members = std::tuple{
        JsonField{"mesh", &Structs::VisualProperties::mesh},
        JsonField{"materials", &Structs::VisualProperties::materials},
        JsonField{"transform", &Structs::VisualProperties::transform},
    };
};
