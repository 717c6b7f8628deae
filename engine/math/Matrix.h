#pragma once
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/MathTypes.h"

namespace math {

// Translation * rotation * scale: the local-to-parent matrix of a transform.
inline Mat4 TRS(Vec3 translation, Quat rotation, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1.0f), translation) * glm::mat4_cast(rotation), scale);
}

}  // namespace math
