#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// A placed object's local position, rotation and scale, as level layouts keep it.
struct TransformData {
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1, 1, 1};

    TransformData() = default;
    TransformData(glm::vec3 position, glm::quat rotation, glm::vec3 scale)
        : position(position), rotation(rotation), scale(scale) {}
};
