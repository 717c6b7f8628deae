#pragma once
#include <functional>
#include <vector>

#include "engine/ui/InputState.h"

class SdlWindow;
typedef struct _SDL_GameController SDL_GameController;

// What the window tells the game besides input.
struct WindowEvents {
    std::function<void()> quit;                  // the window was closed
    std::function<void()> toggleMute;            // M
    std::function<void(bool)> minimisedChanged;  // true when minimised or hidden, false when back
};

// Turns SDL's events into the frame's InputState: mouse and touch drive one pointer (picture
// pixels from the bottom left), WASD, arrows and the first gamepad's left stick drive the axes,
// F11 toggles fullscreen.
class SdlInput {
  public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Handles every pending event; call once per frame.
    void Poll(SdlWindow& window, const WindowEvents& events);
    // The input after each press or release of this frame, then as it stands at the end: a
    // click quicker than a frame still reaches the UI as a press and a release.
    const std::vector<InputState>& States() const { return states_; }
    // Rumbles the gamepad (strength 0..1); false when there is none or it cannot rumble.
    bool Rumble(float strength, int milliseconds);

  private:
    void OpenFirstController();
    void SetPointer(SdlWindow& window, float x, float y, bool normalised);

    void PointerChanged() { states_.push_back(state_); }

    InputState state_;
    std::vector<InputState> states_;
    SDL_GameController* controller_ = nullptr;
    long long finger_ = -1;  // the touch that drives the pointer
};
