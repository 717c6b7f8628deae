#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/EdgeBadgeSpread.h"
#include "game/ui/GuideTarget.h"

class Building;
class Camera;
class Canvas;
class Image;
class Text;
class Transform;
struct BuiltTown;

// Shows a new player the next goal (GuideTarget): an arrow on the ground beside the rider
// pointing at it and, while the camera does not show it, a badge at the screen's edge toward
// it. Every order whose building is off the screen gets an edge badge with its count, also
// after the guidance has stepped back. Runs after the camera has moved, so the badges sit
// where this frame shows the town, spread along each edge so none covers another.
class GuidePointer : public Component {
  public:
    // Canvas pixels of the 1080 x 1920 layout.
    static constexpr float kBadgeSize = 150.0f;
    // The ground arrow: how far ahead of the rider it lies, how far it bobs, and how close
    // to the goal it goes away (the site's own indicator takes over).
    static constexpr float kArrowLead = 4.5f;
    static constexpr float kArrowBob = 0.6f;
    static constexpr float kArrowBobRate = 6.0f;
    static constexpr float kArrowHideDistance = 6.0f;

    struct OrderBadge {
        const Building* building = nullptr;
        Image* image = nullptr;
        Text* count = nullptr;
    };

    GuidePointer() : Component(Ticks::Late) {}

    // The goal's site name ("shop", "building:3", ...), or nothing.
    const std::optional<GuideTarget>& Target() const { return target; }
    // Badges shown this frame for orders off the screen.
    int OrderBadgesShown() const;

    void LateUpdate() override;

    // Set by the builder.
    const BuiltTown* town = nullptr;
    Canvas* canvas = nullptr;
    Transform* groundArrow = nullptr;
    Image* edgePointer = nullptr;
    std::vector<OrderBadge> orderBadges;

  private:
    // Where the screen's edge lies for badges: its size in pixels less the HUD's top row, and
    // how far in from it a badge's centre stands.
    struct BadgeFrame {
        glm::vec2 screen{0.0f};
        float margin = 0.0f;
    };

    void PlaceGroundArrow(const Transform& rider);
    void PlaceEdgePointer(const Camera& camera, const BadgeFrame& frame);
    void PlaceOrderBadges(const Camera& camera, const BadgeFrame& frame);
    // Puts the badge on the screen's edge toward `world` and notes it in `placed` under `id`;
    // false (and hidden) when the point shows.
    bool PlaceBadge(Image& badge, const Camera& camera, const BadgeFrame& frame, glm::vec3 world, bool guide,
                    int id);
    void SpreadPlacedBadges(const BadgeFrame& frame);
    Image& BadgeImage(int id) const;

    std::optional<GuideTarget> target;
    // This frame's badges on the edge; kept to reuse its storage every frame.
    std::vector<EdgeBadge> placed;
};
