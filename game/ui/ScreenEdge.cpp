/*
 * Turns a projected point into a spot on a rectangle inset from the screen edge, by scaling its
 * offset from the centre until it meets the nearer side.
 */
#include "game/ui/ScreenEdge.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {
constexpr float kStep = 3.14159265f / 4.0f;
}

std::optional<EdgePlacement> PlaceOnScreenEdge(glm::vec3 projected, glm::vec2 screen, float margin) {
    const glm::vec2 half = screen * 0.5f;
    glm::vec2 offset = glm::vec2(projected) - half;
    const bool behind = projected.z <= 0.0f;
    // Behind the camera the projection mirrors through the centre.
    if (behind) offset = -offset;
    const glm::vec2 inner = glm::max(half - glm::vec2(margin), glm::vec2(1.0f));
    if (!behind && std::abs(offset.x) <= inner.x && std::abs(offset.y) <= inner.y) return std::nullopt;
    if (glm::length(offset) < 1e-3f) offset = {0.0f, -1.0f};
    // With a 1080 x 1920 screen, margin 60 and an offset of (1080, 0), reach is 480 / 1080 and the
    // pointer sits at (1020, 960).
    const float reach = std::min(std::abs(offset.x) > 0.0f ? inner.x / std::abs(offset.x) : 1e9f,
                                 std::abs(offset.y) > 0.0f ? inner.y / std::abs(offset.y) : 1e9f);
    const float angle = std::atan2(offset.y, offset.x);
    // atan2 gives steps from -4 to 4; the double modulo maps them to 0..7, so straight down, -2,
    // becomes 6.
    const int direction = (static_cast<int>(std::lround(angle / kStep)) % 8 + 8) % 8;
    return EdgePlacement{half + offset * reach, direction};
}
