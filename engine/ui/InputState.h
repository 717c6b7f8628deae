#pragma once
#include <glm/vec2.hpp>

// What the player's devices say this frame. The windowed platform fills it once per frame
// and hands it to EventSystem::ProcessInput from the scene's input step; headless runs drive
// the event system and the joystick directly instead.
struct InputState {
    glm::vec2 screenSize{540.0f, 960.0f};  // window size in pixels (the default portrait window)
    glm::vec2 pointerPosition{0.0f};  // primary pointer (mouse or first finger), pixels, origin bottom-left
    bool pointerHeld = false;         // mouse button or finger down
    glm::vec2 keyAxes{0.0f};          // arrow keys / WASD: x right, y up, each -1, 0 or 1
    glm::vec2 gamepadStick{0.0f};     // left stick after its dead zone, x right, y up
};
