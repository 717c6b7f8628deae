#pragma once
#include <glm/vec2.hpp>
#include <span>

// A badge placed on the screen's edge (see PlaceOnScreenEdge); `id` says whose it is.
struct EdgeBadge {
    glm::vec2 position{0.0f};
    int id = 0;
};

// Moves badges of `size` pixels that sit on the rectangle `margin` pixels in from the edges of
// `screen` apart so no two overlap, each as little as it can along its own edge: the left and
// right edges own their corners, the top and bottom ones stop a badge short of them; a pile
// spreads about its middle. Only when
// an edge holds more badges than fit are they spread evenly over it, overlapping alike.
// Reorders `badges` (by edge, then along it); allocates nothing.
void SpreadEdgeBadges(std::span<EdgeBadge> badges, glm::vec2 screen, float margin, float size);
