/*
 * Undoes the alpha premultiplication of one pixel; zero alpha gives transparent black instead of a
 * division by zero.
 */
#include "engine/render/Bitmap.h"

glm::vec4 Bitmap::ColorAt(int x, int y) const {
    const std::uint8_t* p = At(x, y);
    const float a = p[3] / 255.0f;
    if (a <= 0.0f) return glm::vec4(0.0f);
    return {p[0] / 255.0f / a, p[1] / 255.0f / a, p[2] / 255.0f / a, a};
}
