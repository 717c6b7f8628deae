#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

// A point on the navigation mesh and the polygon it lies in.
struct NavPoint {
    std::uint64_t polygon = 0;
    glm::vec3 position{0.0f};
};
