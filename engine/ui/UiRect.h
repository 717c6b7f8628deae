#pragma once
#include <glm/vec2.hpp>

// An axis-aligned rectangle in pixels (screen: origin bottom-left, y up).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so a press on the border of a button still reaches it.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};
