/*
 * Turns raw device input into button clicks and joystick drags by hit-testing the registered
 * screen-space canvases. A press picks its owner once: the topmost UI target if there is one,
 * otherwise the first joystick from the back of the list that accepts it. That owner is held in
 * pressedButton_ or draggingJoystick_ until release, cancellation or unregistration. The canvas
 * and joystick lists hold plain pointers, so components must unregister before they go away. Keys
 * and stick take a separate path, through the joysticks' axes override.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

// Visits the subtree in reverse draw order (topmost first) and collects the hit targets.
void RaycastTree(const Transform& t, glm::vec2 point, std::vector<Graphic*>& out) {
    // An inactive object hides its whole subtree. Children are tested before the object's own
    // graphics because they draw over them, and they are not clipped to it: a child lying outside
    // its parent's rectangle can still be hit.
    const GameObject& object = t.gameObject();
    if (!object.ActiveInHierarchy()) return;
    const auto& children = t.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) RaycastTree(**child, point, out);
    const auto& components = object.Components();
    for (auto c = components.rbegin(); c != components.rend(); ++c) {
        auto* graphic = dynamic_cast<Graphic*>(c->get());
        if (graphic && graphic->Enabled() && graphic->RaycastTarget() &&
            graphic->rectTransform().ScreenRect().Contains(point))
            out.push_back(graphic);
    }
}

}  // namespace

void EventSystem::SetScreenSize(glm::vec2 size) {
    if (size == screenSize_) return;
    // In line with the old size first, so only the resize itself moves the elements.
    RefreshLayouts();
    screenSize_ = size;
    RefreshLayouts();
}

void EventSystem::RefreshLayouts() const {
    for (const Canvas* canvas : canvases_) canvas->RefreshLayout();
}

void EventSystem::ProcessInput(const InputState& input) {
    // A size with a zero side is ignored and the last layout stays. The resize comes before the
    // pointer handling, so hits are tested against the new layout.
    if (input.screenSize.x > 0.0f && input.screenSize.y > 0.0f) SetScreenSize(input.screenSize);
    // At most one transition runs per call. A pointer that moves and lifts between two calls gives
    // no drag, only a release at the final position.
    if (input.pointerHeld && !pointerHeld_)
        PointerDown(input.pointerPosition);
    else if (input.pointerHeld && input.pointerPosition != pointerPosition_)
        PointerDrag(input.pointerPosition);
    else if (!input.pointerHeld && pointerHeld_)
        PointerUp(input.pointerPosition);
    // Any non-zero key input replaces the stick entirely; the two are never added.
    const glm::vec2 axes = input.keyAxes != glm::vec2(0.0f) ? input.keyAxes : input.gamepadStick;
    SteerWithDevices(axes);
}

void EventSystem::SteerWithDevices(glm::vec2 axes) {
    // Touch the override only on changes, so a script's override is not fought every frame.
    if (axes == deviceAxes_) return;
    deviceAxes_ = axes;
    // Going from (0,0) to (1,0) sets the override once, holding it does nothing, and returning to
    // (0,0) clears it, so a drag counts again.
    for (FloatingJoystick* joystick : joysticks_) {
        if (axes == glm::vec2(0.0f))
            joystick->ClearAxesOverride();
        else
            joystick->SetAxesOverride(axes.x, axes.y);
    }
}

void EventSystem::PointerDown(glm::vec2 screenPoint) {
    // A press without a release before it (a lost window focus): drop the old one unclicked.
    if (pointerHeld_) CancelPress();
    pointerPosition_ = screenPoint;
    pointerHeld_ = true;
    if (IsPointerOverUI(screenPoint)) {
        // May be null when a panel or a non-interactable button was hit; the return below still
        // keeps the press from the joysticks.
        pressedButton_ = PressableButtonAt(screenPoint);
        if (pressedButton_) pressedButton_->SetPressed(true);
        return;
    }
    // The latest enabled joystick lies on top.
    for (auto j = joysticks_.rbegin(); j != joysticks_.rend(); ++j) {
        if ((*j)->PointerDown(screenPoint)) {
            draggingJoystick_ = *j;
            return;
        }
    }
}

void EventSystem::PointerDrag(glm::vec2 screenPoint) {
    pointerPosition_ = screenPoint;
    if (draggingJoystick_) draggingJoystick_->PointerDrag(screenPoint);
}

void EventSystem::PointerUp(glm::vec2 screenPoint) {
    pointerPosition_ = screenPoint;
    // Saved first because CancelPress clears the field. The click comes last, so its handler
    // already sees the press finished.
    Button* pressed = pressedButton_;
    CancelPress();
    // The hit test runs again at the release point: sliding off the button, or the button being
    // disabled meanwhile, means no click.
    if (pressed && PressableButtonAt(screenPoint) == pressed) pressed->Click();
}

// Ends the press without a click. Each field is emptied before its object is called, so code
// reached from that call finds no press left to end.
void EventSystem::CancelPress() {
    pointerHeld_ = false;
    if (FloatingJoystick* joystick = std::exchange(draggingJoystick_, nullptr)) joystick->PointerUp();
    if (Button* pressed = std::exchange(pressedButton_, nullptr)) pressed->SetPressed(false);
}

Button* EventSystem::Click(glm::vec2 screenPoint) {
    PointerDown(screenPoint);
    // Read between press and release, since PointerUp clears it.
    Button* pressed = pressedButton_;
    PointerUp(screenPoint);
    return pressed;
}

Button* EventSystem::PressableButtonAt(glm::vec2 screenPoint) const {
    const Graphic* hit = Raycast(screenPoint);
    if (!hit) return nullptr;
    // Only the topmost graphic is considered, so a disabled button does not let the press through
    // to one behind it.
    Button* button = hit->gameObject().GetComponentInParent<Button>();
    return button && button->Interactable() && button->IsActiveAndEnabled() ? button : nullptr;
}

Graphic* EventSystem::Raycast(glm::vec2 screenPoint) const {
    std::vector<Graphic*> hits;
    RaycastAll(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::RaycastAll(glm::vec2 screenPoint, std::vector<Graphic*>& out) const {
    out.clear();
    // The list is sorted back to front, so walking it backwards yields the topmost canvas first.
    // Canvases that are not screen-space are skipped, as hits are compared in screen pixels.
    for (auto c = canvases_.rbegin(); c != canvases_.rend(); ++c)
        if ((*c)->IsScreenSpace()) RaycastTree((*c)->transform(), screenPoint, out);
}

void EventSystem::AddCanvas(Canvas& canvas) {
    canvases_.push_back(&canvas);
    SortCanvases();
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void EventSystem::SortCanvases() {
    // Must run again whenever a registered canvas changes its sort order. Being stable, it leaves
    // equal orders in their present sequence: A(0), B(5), C(0) become A, C, B, and raycasts then
    // try B, C, A.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
}

void EventSystem::AddJoystick(FloatingJoystick& joystick) {
    joysticks_.push_back(&joystick);
    // SteerWithDevices acts only on changes, so a joystick enabled while a key is already held
    // would otherwise miss it.
    if (deviceAxes_ != glm::vec2(0.0f)) joystick.SetAxesOverride(deviceAxes_.x, deviceAxes_.y);
}

void EventSystem::RemoveJoystick(FloatingJoystick& joystick) {
    std::erase(joysticks_, &joystick);
    // The pointer still counts as held, but the rest of this hold drives nothing.
    if (draggingJoystick_ == &joystick) draggingJoystick_ = nullptr;
}

void EventSystem::ForgetButton(const Button& button) {
    // Keeps a later release from touching or clicking a button that has unregistered.
    if (pressedButton_ == &button) pressedButton_ = nullptr;
}
