/*
 * Converts a press and drag, or an axes override, into a direction of length at most 1. A press
 * puts the background under the pointer, drags are measured from that press point, and EndDrag
 * resets everything when the pointer lifts or the joystick is hidden or disabled. Both sources
 * pass through Shape, and Direction chooses between them. Awake must have built the two images
 * before a press can be taken.
 */
#include "engine/ui/FloatingJoystick.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kHandleShare = 0.45f;  // knob diameter over background diameter

Image& MakeCircle(Scene& scene, const char* name, Transform& parent, float diameter, glm::vec4 color) {
    GameObject& object = scene.CreateObject(name, &parent);
    RequireRectTransform(object).SetSizeDelta(glm::vec2(diameter));
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(diameter * 0.5f);
    // Images are raycast targets by default; left so, the joystick's own visuals would count as UI
    // and swallow presses meant for it.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

glm::vec2 FloatingJoystick::Direction() const {
    if (!IsShown()) return glm::vec2(0.0f);
    return hasOverride_ ? override_ : dragInput_;
}

void FloatingJoystick::Hide() {
    shown_ = false;
    EndDrag();
}

void FloatingJoystick::Show() {
    shown_ = true;
}

bool FloatingJoystick::PointerDown(glm::vec2 screenPoint) {
    // Returning false lets the event system offer the press to the next joystick.
    if (!IsShown() || !Area().ScreenRect().Contains(screenPoint)) return false;
    dragging_ = true;
    pressPoint_ = screenPoint;
    dragInput_ = glm::vec2(0.0f);
    // The local point is relative to the area's pivot, which is also where a child's local
    // position is measured from, so it needs no conversion.
    background_->transform().SetLocalPosition(glm::vec3(Area().ScreenToLocalPoint(screenPoint), 0.0f));
    handle_->transform().SetLocalPosition(glm::vec3(0.0f));
    background_->gameObject().SetActive(true);
    return true;
}

void FloatingJoystick::PointerDrag(glm::vec2 screenPoint) {
    // After Hide the event system may still forward the same drag; it is ignored here.
    if (!dragging_) return;
    const Canvas* canvas = Area().GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // The drag is in screen pixels and the radius in canvas pixels, hence the scale. With radius
    // 150 and scale 2, moving 150 pixels right gives 150 / 300 = 0.5 and puts the knob at 75.
    dragInput_ = Shape((screenPoint - pressPoint_) / (radius_ * scale));
    handle_->transform().SetLocalPosition(glm::vec3(dragInput_ * radius_, 0.0f));
}

void FloatingJoystick::PointerUp() {
    EndDrag();
}

void FloatingJoystick::SetAxesOverride(float x, float y) {
    // Diagonal keys (1,1) become about (0.71, 0.71). An input inside the dead zone is stored as
    // zero but still overrides a drag.
    override_ = Shape(glm::vec2(x, y));
    hasOverride_ = true;
}

void FloatingJoystick::SetRadius(float radius) {
    radius_ = radius;
    // Before Awake there are no images; Awake sizes them from radius_.
    if (!background_) return;
    background_->rectTransform().SetSizeDelta(glm::vec2(radius_ * 2.0f));
    background_->SetCornerRadius(radius_);
    handle_->rectTransform().SetSizeDelta(glm::vec2(radius_ * 2.0f * kHandleShare));
    handle_->SetCornerRadius(radius_ * kHandleShare);
}

RectTransform& FloatingJoystick::Area() const {
    return RequireRectTransform(gameObject());
}

glm::vec2 FloatingJoystick::Shape(glm::vec2 deflection) const {
    const float length = glm::length(deflection);
    // Deflections past the dead zone are not rescaled: with a zone of 0.2, 0.2 reads 0 and 0.21
    // reads 0.21.
    if (length <= deadZone_) return glm::vec2(0.0f);
    return length > 1.0f ? deflection / length : deflection;
}

void FloatingJoystick::EndDrag() {
    dragging_ = false;
    dragInput_ = glm::vec2(0.0f);
    // The drag state is cleared even when the images do not exist yet. The override is left alone.
    if (!background_) return;
    handle_->transform().SetLocalPosition(glm::vec3(0.0f));
    background_->gameObject().SetActive(false);
}

void FloatingJoystick::Awake() {
    Area();
    background_ =
        &MakeCircle(scene(), "Background", transform(), radius_ * 2.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
    // A child of the background, so it moves and hides with it.
    handle_ = &MakeCircle(scene(), "Handle", background_->transform(), radius_ * 2.0f * kHandleShare,
                          glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
    background_->gameObject().SetActive(false);
}

void FloatingJoystick::OnEnable() {
    scene().System<EventSystem>().AddJoystick(*this);
}

void FloatingJoystick::OnDisable() {
    EndDrag();
    if (auto* events = scene().FindSystem<EventSystem>()) events->RemoveJoystick(*this);
}
