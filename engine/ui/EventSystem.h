#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/SceneSystem.h"
#include "engine/ui/InputState.h"

class Button;
class Canvas;
class FloatingJoystick;
class Graphic;
class Scene;

// The scene's UI input: knows the screen size, the enabled canvases and joysticks, raycasts
// screen points against the visible UI and turns pointer presses into button clicks or
// joystick drags. Reached through scene.System<EventSystem>().
//
// Raycasts see the raycast targets of screen-space canvases, topmost first: canvases by sort
// order, within a canvas later in draw order on top. A press lands on the topmost target; the
// nearest Button at or above it in the hierarchy is pressed and clicked on release over it
// again. Whatever the target, the press stays with the UI: a non-interactable button or a
// panel swallows it. Presses that hit no UI go to the joysticks.
class EventSystem : public SceneSystem {
  public:
    explicit EventSystem(Scene&) {}

    // Screen size in pixels; starts at the default portrait window, like the camera. A new
    // size lays out every enabled canvas again.
    glm::vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(glm::vec2 size);

    // One frame of device input: screen size, pointer transitions (press, drag, release) and
    // the keys or gamepad stick, which steer the joysticks through their axes override.
    void ProcessInput(const InputState& input);

    void PointerDown(glm::vec2 screenPoint);
    void PointerDrag(glm::vec2 screenPoint);
    void PointerUp(glm::vec2 screenPoint);
    // A press and release at one point; returns the button that took the click, if any.
    Button* Click(glm::vec2 screenPoint);
    glm::vec2 PointerPosition() const { return pointerPosition_; }
    bool IsPointerHeld() const { return pointerHeld_; }

    // The topmost raycast target at the point, or null.
    Graphic* Raycast(glm::vec2 screenPoint) const;
    // Every raycast target at the point, topmost first (out is cleared first).
    void RaycastAll(glm::vec2 screenPoint, std::vector<Graphic*>& out) const;
    bool IsPointerOverUI(glm::vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }

    // Enabled canvases, back to front (the renderer draws them in this order).
    const std::vector<Canvas*>& Canvases() const { return canvases_; }

    // Registration, done by the components themselves.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void SortCanvases();
    void AddJoystick(FloatingJoystick& joystick);
    void RemoveJoystick(FloatingJoystick& joystick);
    void ForgetButton(const Button& button);

  private:
    Button* PressableButtonAt(glm::vec2 screenPoint) const;
    void CancelPress();
    void SteerWithDevices(glm::vec2 axes);
    void RefreshLayouts() const;

    glm::vec2 screenSize_{540.0f, 960.0f};
    glm::vec2 pointerPosition_{0.0f};
    bool pointerHeld_ = false;
    Button* pressedButton_ = nullptr;
    FloatingJoystick* draggingJoystick_ = nullptr;
    glm::vec2 deviceAxes_{0.0f};
    std::vector<Canvas*> canvases_;
    std::vector<FloatingJoystick*> joysticks_;
};
