#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

class Canvas;

// The layout of a UI element inside its parent element. The object's Transform stays the one
// source of truth for position and scale: its local position is the element's pivot in the
// parent's local units (canvas pixels, measured from the parent's pivot), so move and scale
// tweens on the Transform move UI elements too. Anchors, pivot and size delta live here; the
// anchored position is the local position seen from the anchor point, and is kept when the
// parent's size changes (a resized window).
//
// Under a screen-space canvas, world coordinates are screen pixels, origin bottom-left.
//
// Layout is kept in line when it changes, not every frame: a setter, a screen or canvas change
// and an element being shown bring the elements it moves in line at once. An element moved to
// another parent keeps its local position and is reconciled with the new parent by its next
// geometry query or layout change (Canvas::RefreshLayout reconciles a whole tree at once).
class RectTransform : public Component {
  public:
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    // Each setter keeps the anchored position, as a designer's edit would.
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 sizeDelta);

    // Position of the pivot relative to the anchor reference point, in parent units.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // Size in own local units: the anchors' share of the parent's size plus the size delta.
    glm::vec2 Size() const;
    // The element's rectangle in its own local units, relative to its pivot.
    UiRect LocalRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // Screen pixels (origin bottom-left) for elements of a screen-space canvas: the bounds of
    // the world corners.
    UiRect ScreenRect() const;
    // A screen point in this element's local units (relative to its pivot); screen-space only.
    glm::vec2 ScreenToLocalPoint(glm::vec2 screenPoint) const;

    // The canvas this element belongs to (its own or the nearest one above), or null.
    Canvas* GetCanvas() const;
    // The RectTransform of the parent object; null for a canvas root or a lone element.
    RectTransform* ParentRect() const;

    // Brings the local position in line with the parent's current size (keeping the anchored
    // position), after bringing every ancestor in line. Geometry queries call it themselves.
    void SyncLayout() const;

    void Awake() override;
    // A shown element catches up with the layout changes made while it was hidden.
    void OnEnable() override { SyncLayout(); }

  private:
    friend class Canvas;  // marks its root, refreshes whole trees top-down with SyncTree

    // Reconciles this element alone; its ancestors must be in line already.
    void SyncSelf() const;
    // Reconciles the shown elements of a subtree top-down; its ancestors must be in line already.
    static void SyncTree(const Transform& t);
    // Reconciles this element, its ancestors and its shown descendants.
    void SyncBranch() const;
    // Runs a change of this element's geometry (size, anchors, pivot), which moves the elements
    // below it. The branch is brought in line before the change as well as after, so an element
    // that changed parent since its last reconciliation is taken up as it stood, not shifted by
    // the change.
    template <class Change>
    void ChangeGeometry(Change change) {
        SyncBranch();
        change();
        SyncBranch();
    }
    glm::vec2 AnchorReference() const;
    void Reanchor(glm::vec2 anchoredPosition);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};

    // The anchor reference point the local position was last reconciled with.
    mutable glm::vec2 syncedReference_{0.0f};
    mutable const Transform* syncedParent_ = nullptr;
    mutable bool synced_ = false;

    // Lookups cached because layout queries run them for every element and ancestor.
    Canvas* canvasRoot_ = nullptr;  // the canvas on this very object, set by the canvas
    mutable const Transform* lookedUpParent_ = nullptr;
    mutable RectTransform* parentRect_ = nullptr;
};

// The RectTransform of an object, added if it has none yet.
RectTransform& RequireRectTransform(GameObject& object);
