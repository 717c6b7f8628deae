#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

// Where an edge pointer for a point the camera does not show sits: inside the screen, `margin`
// pixels in from the edge, on the line from the screen's centre toward the point, with the
// direction it points in (one of eight, 0 = right, counting anticlockwise in 45° steps).
struct EdgePlacement {
    glm::vec2 position{0.0f};
    int direction = 0;
};

// `projected` is the point in screen pixels (origin bottom-left) with its depth along the view
// as z; a point behind the camera counts as off-screen on the opposite side. Nothing when the
// point is on the screen, at least `margin` pixels in from every edge.
std::optional<EdgePlacement> PlaceOnScreenEdge(glm::vec3 projected, glm::vec2 screen, float margin);
