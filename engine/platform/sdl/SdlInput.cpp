/*
 * Drains SDL's event queue once per frame into one running input state. Events move or press the
 * pointer, and a press or release also appends a copy of the state. Once the queue is empty the
 * axes are sampled and a last copy is appended, so the list has at least one entry after a poll.
 * The state carries over between frames while the list is rebuilt. Polling opens, replaces and
 * reads the game controller, and rumble uses the same handle.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/platform/sdl/SdlWindow.h"

namespace {

constexpr float kStickDeadZone = 0.15f;

// Stretches the travel beyond the dead zone back to 0..1, so movement starts from 0 instead of
// jumping to 0.15: a reading of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5. SDL's lowest reading is
// -32768, which lands just past -1, hence the clamp.
float StickAxis(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    const float value = static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / 32767.0f;
    if (std::abs(value) < kStickDeadZone) return 0.0f;
    return std::clamp((std::abs(value) - kStickDeadZone) / (1.0f - kStickDeadZone), 0.0f, 1.0f) *
           (value < 0 ? -1.0f : 1.0f);
}

// Opposite directions cancel and two keys for one direction count once: A with Left gives -1, A
// with D gives 0.
float KeyAxis(const Uint8* keys, SDL_Scancode negative1, SDL_Scancode negative2, SDL_Scancode positive1,
              SDL_Scancode positive2) {
    const bool negative = keys[negative1] || keys[negative2];
    const bool positive = keys[positive1] || keys[positive2];
    return static_cast<float>(positive) - static_cast<float>(negative);
}

}  // namespace

// The window owns SDL's controller subsystem, so this object must be destroyed before it.
SdlInput::~SdlInput() {
    if (controller_) SDL_GameControllerClose(controller_);
}

// A controller already open is kept, so plugging in a second changes nothing. Devices that fail to
// open are passed over.
void SdlInput::OpenFirstController() {
    if (controller_) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && (controller_ = SDL_GameControllerOpen(i))) return;
}

// With a 540x960 window drawn at 1080x1920, a mouse at (270, 240) becomes (0.5, 0.25) and then
// pixel (540, 1440). Touches arrive as 0..1 already and skip the division.
void SdlInput::SetPointer(SdlWindow& window, float x, float y, bool normalised) {
    const glm::vec2 drawable(window.DrawableSize());
    const glm::vec2 points(window.WindowSize());
    // Mouse positions are in window points from the top; the game wants pixels from the bottom.
    const glm::vec2 unit = normalised ? glm::vec2(x, y) : glm::vec2(x, y) / glm::max(points, glm::vec2(1.0f));
    state_.pointerPosition = {unit.x * drawable.x, (1.0f - unit.y) * drawable.y};
}

void SdlInput::Poll(SdlWindow& window, const WindowEvents& events) {
    states_.clear();
    state_.screenSize = glm::vec2(window.DrawableSize());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Calling an empty std::function throws, so each callback is tested first and may
                // be left unset.
                if (events.quit) events.quit();
                break;
            case SDL_WINDOWEVENT:
                // A hidden browser tab arrives as HIDDEN and SHOWN: the game rests there too.
                if ((e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                     e.window.event == SDL_WINDOWEVENT_HIDDEN) &&
                    events.minimisedChanged)
                    events.minimisedChanged(true);
                if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                    events.minimisedChanged)
                    events.minimisedChanged(false);
                break;
            case SDL_KEYDOWN:
                // Holding F11 or M would otherwise toggle again with each repeat.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) window.ToggleFullscreen();
                if (e.key.keysym.sym == SDLK_m && events.toggleMute) events.toggleMute();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events too; skip SDL's mouse copies of them.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                SetPointer(window, static_cast<float>(e.button.x), static_cast<float>(e.button.y), false);
                state_.pointerHeld = e.type == SDL_MOUSEBUTTONDOWN;
                PointerChanged();
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                SetPointer(window, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), false);
                break;
            case SDL_FINGERDOWN:
                // One finger drives the pointer at a time; others are ignored until it lifts, and
                // -1 means none does.
                if (finger_ >= 0) break;
                finger_ = static_cast<long long>(e.tfinger.fingerId);
                SetPointer(window, e.tfinger.x, e.tfinger.y, true);
                state_.pointerHeld = true;
                PointerChanged();
                break;
            case SDL_FINGERMOTION:
                if (static_cast<long long>(e.tfinger.fingerId) == finger_)
                    SetPointer(window, e.tfinger.x, e.tfinger.y, true);
                break;
            case SDL_FINGERUP:
                if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
                SetPointer(window, e.tfinger.x, e.tfinger.y, true);
                finger_ = -1;
                state_.pointerHeld = false;
                PointerChanged();
                break;
            case SDL_CONTROLLERDEVICEADDED:
                OpenFirstController();
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // The removed device may be another one, so the handle is dropped only when its
                // own controller is gone. Another connected controller then takes over.
                if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
                    SDL_GameControllerClose(controller_);
                    controller_ = nullptr;
                    OpenFirstController();
                }
                break;
            default:
                break;
        }
    }
    // Read after the event loop, which is what brings this array up to date. Scancodes name key
    // positions, so the WASD block stays in place on other keyboard layouts.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    state_.keyAxes = {KeyAxis(keys, SDL_SCANCODE_A, SDL_SCANCODE_LEFT, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT),
                      KeyAxis(keys, SDL_SCANCODE_S, SDL_SCANCODE_DOWN, SDL_SCANCODE_W, SDL_SCANCODE_UP)};
    // SDL's stick y grows downwards; the minus makes up positive, as with the keys.
    state_.gamepadStick = controller_ ? glm::vec2(StickAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX),
                                                  -StickAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY))
                                      : glm::vec2(0.0f);
    states_.push_back(state_);
}

bool SdlInput::Rumble(float strength, int milliseconds) {
    if (!controller_) return false;
    // Full strength is 65535 and 0.5 truncates to 32767; both motors get the same level.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    return SDL_GameControllerRumble(controller_, level, level,
                                    static_cast<Uint32>(std::max(milliseconds, 0))) == 0;
}
