#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

Frustum::Frustum(const glm::mat4& viewProjection) {
    // Gribb and Hartmann: each plane is the fourth row plus or minus one of the others.
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        const auto plane = static_cast<std::size_t>(axis) * 2;
        planes_[plane] = rows[3] + rows[axis];
        planes_[plane + 1] = rows[3] - rows[axis];
    }
    for (glm::vec4& plane : planes_) plane /= glm::length(glm::vec3(plane));
}

bool Frustum::IntersectsSphere(glm::vec3 centre, float radius) const {
    for (const glm::vec4& plane : planes_)
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    return true;
}
