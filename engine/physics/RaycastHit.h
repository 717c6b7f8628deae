/*
 * Carries the answer of a ray query, in world space, to its caller.
 */
#pragma once
#include <glm/vec3.hpp>

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};
