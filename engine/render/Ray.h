#pragma once
#include <glm/vec3.hpp>

// A half line: origin plus t times a unit direction, t >= 0.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float t) const { return origin + direction * t; }
};
