#pragma once
#include <cstdint>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

class Graphic;

enum class ButtonState : std::uint8_t { Normal, Pressed, Disabled };

// Multipliers a button lays over its target graphic's colour per state.
struct ButtonTints {
    glm::vec4 normal{1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// A clickable element. The event system delivers clicks to it through the topmost raycast
// target under the pointer (its own image or anything below it in the hierarchy). The state
// tint goes to the target graphic, by default the Image on the button's own object.
class Button : public Component {
  public:
    UiEvent onClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* target);
    const ButtonTints& Tints() const { return tints_; }
    void SetTints(const ButtonTints& tints);
    ButtonState State() const;

    // Runs the click listeners if the button is interactable, enabled and on an active object;
    // returns whether it did.
    bool Click();
    // Held down by the pointer; set by the event system.
    bool IsPressed() const { return pressed_; }
    void SetPressed(bool pressed);

    void Awake() override { ApplyTint(); }
    void OnDisable() override;

  private:
    void ApplyTint();

    ButtonTints tints_;
    mutable Graphic* target_ = nullptr;
    mutable bool targetChosen_ = false;
    bool interactable_ = true;
    bool pressed_ = false;
};
