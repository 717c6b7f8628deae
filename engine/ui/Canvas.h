#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"

class EventSystem;
class Graphic;
class RectTransform;

// The root of a UI hierarchy. Put it on a parentless object for the screen (laid out for a
// reference resolution and scaled to the window), or on any object in the world (a progress
// bar over a character) with a size in canvas pixels and a pixels-per-unit density.
//
// A screen-space canvas owns its object's transform: it sits at the screen's centre with the
// scale factor as its scale, so world coordinates below it are screen pixels. A world-space
// canvas owns its transform's scale (1 / pixels per unit); position and rotation are free.
// Needs a RectTransform on its object (added if missing); its children are the elements.
class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    explicit Canvas(RenderMode mode = RenderMode::ScreenSpace) : mode_(mode) {}

    RenderMode Mode() const { return mode_; }
    bool IsScreenSpace() const { return mode_ == RenderMode::ScreenSpace; }

    // Screen space: the layout's design size and how much the height (1) rather than the
    // width (0) decides the scale, blended logarithmically in between.
    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 resolution);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // Screen pixels per canvas pixel; 1 for world-space canvases.
    float ScaleFactor() const;
    static float ScaleFactorFor(glm::vec2 screenSize, glm::vec2 referenceResolution, float match);
    // The screen in canvas pixels (screen size / scale factor).
    glm::vec2 ScreenSizeInCanvasUnits() const;

    // Canvases draw and take clicks in ascending sort order (higher on top); equal orders in
    // the order they were enabled.
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);

    // World space: canvas pixels per world unit.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float pixelsPerUnit);

    RectTransform& Rect() const;
    // The canvas rectangle in canvas pixels.
    glm::vec2 Size() const;

    // Reconciles every shown element with the current screen size and sizes. Layout changes
    // do this for what they move; the event system for every canvas when the screen changes.
    void RefreshLayout() const;
    // The visible graphics (active objects, enabled components) in draw order, back to front:
    // depth first in hierarchy order, so children cover their parent and later siblings cover
    // earlier ones.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class RectTransform;  // its layout queries place the canvas on the current screen

    // Screen space: puts the canvas object on the current screen.
    void PlaceOnScreen() const;
    // Runs a change of the canvas scale, with the layout brought in line before and after it
    // (see RectTransform::ChangeGeometry); a disabled canvas catches up when enabled.
    template <class Change>
    void ChangeScale(Change change) {
        const bool live = IsActiveAndEnabled();
        if (live) RefreshLayout();
        change();
        if (live) RefreshLayout();
    }

    EventSystem& Events() const;

    RenderMode mode_;
    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.5f;
    int sortOrder_ = 0;
    float pixelsPerUnit_ = 100.0f;
    mutable RectTransform* rect_ = nullptr;
    mutable EventSystem* events_ = nullptr;  // systems live as long as their scene
};
