#pragma once
#include <functional>

#include "engine/platform/sdl/WindowInput.h"

class SdlWindow;
typedef struct _SDL_GameController SDL_GameController;

// What the window tells the game besides input.
struct WindowEvents {
    std::function<void()> quit;                  // the window was closed
    std::function<void()> toggleMute;            // M
    std::function<void(bool)> minimisedChanged;  // true when minimised, false when back
};

// Turns SDL's events into the frame's WindowInput: mouse and touch drive one pointer, WASD,
// arrows and the first gamepad's left stick drive the axes, F11 toggles fullscreen.
class SdlInput {
  public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Handles every pending event; call once per frame.
    void Poll(SdlWindow& window, const WindowEvents& events);
    const WindowInput& Input() const { return input_; }
    // Rumbles the gamepad (strength 0..1); false when there is none or it cannot rumble.
    bool Rumble(float strength, int milliseconds);

  private:
    void OpenFirstController();
    void SetPointer(SdlWindow& window, float x, float y, bool normalised);

    WindowInput input_;
    SDL_GameController* controller_ = nullptr;
    long long finger_ = -1;  // the touch that drives the pointer
};
