#pragma once
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

// The player's input as the window saw it this frame. Positions are picture pixels from the
// bottom-left corner, like screen points of the camera.
struct WindowInput {
    bool pointerDown = false;      // mouse button or first finger held
    bool pointerPressed = false;   // went down during this frame
    bool pointerReleased = false;  // went up during this frame
    glm::vec2 pointerPosition{0.0f};
    glm::vec2 keyboardAxes{0.0f};  // WASD and arrows: x right, y up, each -1, 0 or 1
    glm::vec2 gamepadAxes{0.0f};   // left stick, dead zone removed, y up

    // Keyboard and gamepad together, at most length 1.
    glm::vec2 Axes() const {
        const glm::vec2 sum = keyboardAxes + gamepadAxes;
        const float length = glm::length(sum);
        return length > 1.0f ? sum / length : sum;
    }
};
