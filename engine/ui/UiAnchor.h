#pragma once
#include <glm/vec2.hpp>

// Named points of a parent rectangle (0..1 on each axis, y up) for anchors and pivots.
namespace UiAnchor {
inline constexpr glm::vec2 BottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 Bottom{0.5f, 0.0f};
inline constexpr glm::vec2 BottomRight{1.0f, 0.0f};
inline constexpr glm::vec2 Left{0.0f, 0.5f};
inline constexpr glm::vec2 Center{0.5f, 0.5f};
inline constexpr glm::vec2 Right{1.0f, 0.5f};
inline constexpr glm::vec2 TopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 Top{0.5f, 1.0f};
inline constexpr glm::vec2 TopRight{1.0f, 1.0f};
}  // namespace UiAnchor
