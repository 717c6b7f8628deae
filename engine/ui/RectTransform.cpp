/*
 * Computes sizes and positions of nested UI rectangles from anchors, pivot and size delta. Sizes
 * are worked out on demand up the parent chain, while positions live in the Transform. Each
 * element remembers the anchor reference its position was last matched to, and SyncSelf shifts the
 * position when that reference has moved. Syncing runs from ancestors to descendants; geometry
 * changes sync the branch before and after.
 */
#include "engine/ui/RectTransform.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

RectTransform& RequireRectTransform(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    SetAnchors(anchor, anchorMax_);
}
void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
    ChangeGeometry([&] {
        // Read under the old anchors, then reapplied under the new ones. In a parent 400 wide with
        // a centred pivot, moving both anchors from 0.5 to 0 moves the reference from 0 to -200,
        // so an anchored x of 10 goes from local 10 to -190.
        const glm::vec2 position = AnchoredPosition();
        anchorMin_ = anchorMin;
        anchorMax_ = anchorMax;
        Reanchor(position);
    });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    ChangeGeometry([&] {
        const glm::vec2 position = AnchoredPosition();
        pivot_ = pivot;
        Reanchor(position);
    });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    // An unchanged size skips two walks over the branch.
    if (sizeDelta == sizeDelta_) return;
    ChangeGeometry([&] { sizeDelta_ = sizeDelta; });
}

glm::vec2 RectTransform::AnchoredPosition() const {
    SyncLayout();
    return glm::vec2(transform().LocalPosition()) - syncedReference_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    SyncLayout();
    Reanchor(position);
}

// Callers have synced the layout already.
void RectTransform::Reanchor(glm::vec2 anchoredPosition) {
    // Reference and position must change together; with a stale reference the next SyncSelf would
    // shift the element a second time.
    syncedReference_ = AnchorReference();
    const float z = transform().LocalPosition().z;
    transform().SetLocalPosition(glm::vec3(syncedReference_ + anchoredPosition, z));
}

glm::vec2 RectTransform::Size() const {
    // A screen-space canvas root takes its size from the screen; its own anchors and size delta
    // are not used.
    if (canvasRoot_ && canvasRoot_->IsScreenSpace()) return canvasRoot_->ScreenSizeInCanvasUnits();
    if (const RectTransform* parent = ParentRect())
        return parent->Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return sizeDelta_;
}

UiRect RectTransform::LocalRect() const {
    const glm::vec2 size = Size();
    // A size of 100 spans -50..50 with pivot 0.5 and 0..100 with pivot 0.
    return {-pivot_ * size, (glm::vec2(1.0f) - pivot_) * size};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    SyncLayout();
    const UiRect r = LocalRect();
    const glm::mat4& m = transform().LocalToWorld();
    const auto world = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {world(r.min.x, r.min.y), world(r.min.x, r.max.y), world(r.max.x, r.max.y),
            world(r.max.x, r.min.y)};
}

UiRect RectTransform::ScreenRect() const {
    const std::array<glm::vec3, 4> corners = WorldCorners();
    // Starts from a real corner, since an empty box at zero would stretch the bounds to the
    // origin. For a rotated element the bounds are larger than the element itself.
    UiRect bounds{glm::vec2(corners[0]), glm::vec2(corners[0])};
    for (const glm::vec3& c : corners) {
        bounds.min = glm::min(bounds.min, glm::vec2(c));
        bounds.max = glm::max(bounds.max, glm::vec2(c));
    }
    return bounds;
}

glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 screenPoint) const {
    SyncLayout();
    return glm::vec2(transform().InverseTransformPoint(glm::vec3(screenPoint, 0.0f)));
}

Canvas* RectTransform::GetCanvas() const {
    // The walk stops at a parent without a RectTransform, so a plain object in between cuts the
    // element off from a canvas above it.
    for (const RectTransform* r = this; r; r = r->ParentRect())
        if (r->canvasRoot_) return r->canvasRoot_;
    return nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    // A canvas root ends the chain, whatever its object is parented to.
    if (canvasRoot_) return nullptr;
    const Transform* parent = transform().Parent();
    // Looked up again while missing: a parent may get its RectTransform after its children.
    if (parent != lookedUpParent_ || !parentRect_) {
        lookedUpParent_ = parent;
        parentRect_ = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    }
    return parentRect_;
}

void RectTransform::SyncLayout() const {
    if (const RectTransform* parent = ParentRect()) parent->SyncLayout();
    SyncSelf();
}

void RectTransform::Awake() {
    // Children made before this element had its RectTransform now lie in it.
    SyncBranch();
}

void RectTransform::SyncBranch() const {
    SyncLayout();
    for (const Transform* child : transform().Children()) SyncTree(*child);
}

void RectTransform::SyncTree(const Transform& t) {
    // Hidden elements catch up when shown, or when a layout query asks for them.
    if (!t.gameObject().ActiveInHierarchy()) return;
    // An object without a RectTransform is passed over, but its children are still visited.
    if (const auto* rect = t.gameObject().GetComponent<RectTransform>()) rect->SyncSelf();
    for (const Transform* child : t.Children()) SyncTree(*child);
}

void RectTransform::SyncSelf() const {
    if (canvasRoot_) {
        // The canvas positions its own root, so no anchor reference is recorded here.
        canvasRoot_->PlaceOnScreen();
        return;
    }
    const glm::vec2 reference = AnchorReference();
    const Transform* parent = transform().Parent();
    // A new parent takes the local position as it stands (the Transform already kept or
    // converted it); only a size change of the same parent shifts the element.
    if (synced_ && parent == syncedParent_ && reference != syncedReference_) {
        // If the parent grows from 400 to 600 wide, a left-anchored reference goes from -200 to
        // -300, and local x from -190 to -290; the anchored 10 is kept.
        const glm::vec3 p = transform().LocalPosition();
        transform().SetLocalPosition(glm::vec3(glm::vec2(p) + reference - syncedReference_, p.z));
    }
    // Recorded on the first sync and after a change of parent too, which makes the current
    // position the baseline for later shifts.
    syncedReference_ = reference;
    syncedParent_ = parent;
    synced_ = true;
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    // Without a parent rectangle the anchored position equals the local position.
    if (!parent) return glm::vec2(0.0f);
    const glm::vec2 parentSize = parent->Size();
    const glm::vec2 parentMin = -parent->pivot_ * parentSize;
    // The pivot picks the point between the anchors: with a centred parent 400 wide and anchors
    // 0.25 to 0.75, pivot 0 gives -100 and pivot 1 gives 100.
    return parentMin + parentSize * (anchorMin_ + pivot_ * (anchorMax_ - anchorMin_));
}
