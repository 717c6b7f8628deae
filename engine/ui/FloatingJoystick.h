#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

class Image;
class RectTransform;

// The on-screen joystick. It lives on a UI element whose rectangle is the area where a press
// may start it (typically the whole screen); presses over other UI never reach it. Where the
// pointer goes down the background appears, and the knob follows the drag up to `radius`
// canvas pixels from there. The axes are the knob's deflection over the radius, each in
// -1..1 with the length clamped to 1; a deflection within the dead zone reads as zero.
//
// Keys, a gamepad or a script steer it through the axes override, which wins over a drag.
// Hidden, it reads zero and takes no presses; hiding also ends a drag.
class FloatingJoystick : public Component {
  public:
    explicit FloatingJoystick(float radius = 150.0f) : radius_(radius) {}

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    glm::vec2 Direction() const;

    void Hide();
    void Show();
    bool IsShown() const { return shown_ && IsActiveAndEnabled(); }

    // Screen pixels, origin bottom-left. PointerDown returns whether the joystick took the press.
    bool PointerDown(glm::vec2 screenPoint);
    void PointerDrag(glm::vec2 screenPoint);
    void PointerUp();
    bool IsDragging() const { return dragging_; }

    void SetAxesOverride(float x, float y);
    void ClearAxesOverride() { hasOverride_ = false; }
    bool HasAxesOverride() const { return hasOverride_; }

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float deadZone) { deadZone_ = deadZone; }

    RectTransform& Area() const;
    // The visuals, children made on Awake: "Background" (shown while dragging) and its "Handle".
    Image& Background() const { return *background_; }
    Image& Handle() const { return *handle_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    glm::vec2 Shape(glm::vec2 deflection) const;
    void EndDrag();

    float radius_;
    float deadZone_ = 0.0f;
    bool shown_ = true;
    bool dragging_ = false;
    glm::vec2 pressPoint_{0.0f};
    glm::vec2 dragInput_{0.0f};
    bool hasOverride_ = false;
    glm::vec2 override_{0.0f};
    Image* background_ = nullptr;
    Image* handle_ = nullptr;
};
