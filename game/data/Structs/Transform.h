#pragma once
#include <glm/vec3.hpp>

#include "engine/platform/json/JsonRecord.h"

namespace Structs {

// Where a part sits under its parent; a plain value, not a scene transform. The scale starts
// at one so that authored parts may leave it out.
struct Transform {
    glm::vec3 localPosition{0.0f, 0.0f, 0.0f};
    glm::vec3 localEulerAngles{0.0f, 0.0f, 0.0f};  // degrees
    glm::vec3 localScale{1.0f, 1.0f, 1.0f};
    bool operator==(const Transform&) const = default;
};

}  // namespace Structs

template <>
struct JsonRecord<Structs::Transform> {
    static constexpr auto members = std::tuple{
        JsonField{"localPosition", &Structs::Transform::localPosition},
        JsonField{"localEulerAngles", &Structs::Transform::localEulerAngles},
        JsonField{"localScale", &Structs::Transform::localScale},
    };
};
