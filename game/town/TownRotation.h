#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Euler angles in degrees applied Z, then X, then Y, as the town's data gives them.
inline glm::quat EulerRotation(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// A turn about the up axis; yaw 0 faces +z.
inline glm::quat YawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}
