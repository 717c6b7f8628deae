/*
 * Places and scales the root of a UI tree and gathers its graphics for drawing. A screen-space
 * canvas takes its position and scale from the event system's screen size, a world-space one takes
 * its scale from pixelsPerUnit_. Setters that alter the screen scale run through ChangeScale, and
 * the rect and event system are looked up on first use and then cached.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

// An inactive object cuts off its whole subtree, while a disabled graphic is left out alone and
// its children are still visited. Results are appended; out is not cleared.
void CollectTree(const Transform& t, std::vector<Graphic*>& out) {
    const GameObject& object = t.gameObject();
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled())
            out.push_back(graphic);
    for (const Transform* child : t.Children()) CollectTree(*child, out);
}

}  // namespace

float Canvas::ScaleFactorFor(glm::vec2 screenSize, glm::vec2 referenceResolution, float match) {
    // A minimised window reports 0 pixels; keep the scale finite and positive.
    const glm::vec2 screen = glm::max(screenSize, glm::vec2(1.0f));
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms lets doubling and halving cancel out. A 2160 x 960 screen against a 1080
    // x 1920 reference gives 1 and -1, so match 0.5 yields a scale of 1, where averaging the
    // ratios would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1.0f;
    return ScaleFactorFor(Events().ScreenSize(), referenceResolution_, match_);
}

glm::vec2 Canvas::ScreenSizeInCanvasUnits() const {
    return glm::max(Events().ScreenSize(), glm::vec2(1.0f)) / ScaleFactor();
}

void Canvas::SetReferenceResolution(glm::vec2 resolution) {
    ChangeScale([&] { referenceResolution_ = resolution; });
}

void Canvas::SetMatchWidthOrHeight(float match) {
    ChangeScale([&] { match_ = match; });
}

void Canvas::SetSortOrder(int order) {
    sortOrder_ = order;
    if (auto* events = scene().FindSystem<EventSystem>()) events->SortCanvases();
}

void Canvas::SetPixelsPerUnit(float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    // At 100 pixels per unit, 250 canvas pixels span 2.5 world units. A screen-space canvas only
    // stores the value.
    if (!IsScreenSpace()) transform().SetLocalScale(glm::vec3(1.0f / pixelsPerUnit_));
}

RectTransform& Canvas::Rect() const {
    if (!rect_) rect_ = &RequireRectTransform(gameObject());
    return *rect_;
}

EventSystem& Canvas::Events() const {
    if (!events_) events_ = &scene().System<EventSystem>();
    return *events_;
}

glm::vec2 Canvas::Size() const {
    return Rect().Size();
}

void Canvas::RefreshLayout() const {
    RectTransform::SyncTree(transform());
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    CollectTree(transform(), out);
}

void Canvas::PlaceOnScreen() const {
    if (!IsScreenSpace()) return;
    const glm::vec2 screen = glm::max(Events().ScreenSize(), glm::vec2(1.0f));
    // A pivot of 0.5, 0.5 on a 1080 x 1920 screen puts the object at 540, 960.
    const glm::vec3 position(Rect().Pivot() * screen, 0.0f);
    const glm::vec3 scale(ScaleFactor());
    // Only write on change: a write marks the whole UI's transforms dirty.
    if (transform().LocalPosition() != position) transform().SetLocalPosition(position);
    if (transform().LocalScale() != scale) transform().SetLocalScale(scale);
}

void Canvas::Awake() {
    Rect().canvasRoot_ = this;
    if (!IsScreenSpace()) transform().SetLocalScale(glm::vec3(1.0f / pixelsPerUnit_));
}

void Canvas::OnEnable() {
    Events().AddCanvas(*this);
    RefreshLayout();
}

void Canvas::OnDisable() {
    if (auto* events = scene().FindSystem<EventSystem>()) events->RemoveCanvas(*this);
}
