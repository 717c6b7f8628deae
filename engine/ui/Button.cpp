/*
 * Turns two flags, interactable_ and pressed_, into a tint on the target graphic. The state is not
 * stored but worked out from the flags, so code that changes a flag, the tints or the target calls
 * ApplyTint afterwards. Click runs its listeners directly and leaves the tint alone.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) pressed_ = false;
    ApplyTint();
}

Graphic* Button::TargetGraphic() const {
    // Until set, the target is the object's Image, looked up until there is one.
    if (!targetChosen_) {
        target_ = gameObject().GetComponent<Image>();
        targetChosen_ = target_ != nullptr;
    }
    return target_;
}

void Button::SetTargetGraphic(Graphic* target) {
    // The old graphic goes back to a neutral multiplier, or it would keep the tint of the last
    // state.
    if (Graphic* old = TargetGraphic(); old && old != target) old->SetTint(glm::vec4(1.0f));
    target_ = target;
    // Null counts as a choice too: the Image lookup stops and nothing is tinted.
    targetChosen_ = true;
    ApplyTint();
}

void Button::SetTints(const ButtonTints& tints) {
    tints_ = tints;
    ApplyTint();
}

ButtonState Button::State() const {
    // Disabled wins over pressed.
    if (!interactable_) return ButtonState::Disabled;
    return pressed_ ? ButtonState::Pressed : ButtonState::Normal;
}

bool Button::Click() {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed && interactable_;
    ApplyTint();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
    if (auto* events = scene().FindSystem<EventSystem>()) events->ForgetButton(*this);
}

void Button::ApplyTint() {
    Graphic* target = TargetGraphic();
    if (!target) return;
    switch (State()) {
        case ButtonState::Normal:
            target->SetTint(tints_.normal);
            break;
        case ButtonState::Pressed:
            target->SetTint(tints_.pressed);
            break;
        case ButtonState::Disabled:
            target->SetTint(tints_.disabled);
            break;
    }
}
