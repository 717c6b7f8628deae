/*
 * Each late update picks the current goal, lays the ground arrow toward it and puts badges on the
 * screen's edge for the goal and for waiting orders. Placing and positioning are separate steps:
 * PlaceBadge shows or hides a badge and records its edge point in `placed`, then
 * SpreadPlacedBadges moves the recorded points apart and writes them to the images. Points are in
 * screen pixels until that last step, which divides by the canvas scale. Ids tie each recorded
 * point back to its image.
 */
#include "game/ui/GuidePointer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/town/Building.h"
#include "game/town/BuiltTown.h"
#include "game/ui/GuideSprites.h"
#include "game/ui/ScreenEdge.h"

namespace {
// Badges stand this far (in canvas pixels) in from the screen's edge, beyond their own half.
constexpr float kEdgeGap = 12.0f;
// Canvas pixels at the top of the 1080 x 1920 layout that the balance and the gauge take.
constexpr float kHudTop = 320.0f;
// Orders are marked where the customer stands, a little above the ground.
constexpr glm::vec3 kOrderMarkLift{0.0f, 2.0f, 0.0f};
// The id the guide's own badge goes by among the placed badges; orders use their index.
constexpr int kEdgePointerId = -1;
}  // namespace

// Reads the state the last completed placement left; the guide's own edge pointer is not counted.
int GuidePointer::OrderBadgesShown() const {
    return static_cast<int>(std::ranges::count_if(
        orderBadges, [](const OrderBadge& badge) { return badge.image->gameObject().ActiveSelf(); }));
}

void GuidePointer::LateUpdate() {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const LevelManager& level = manager->LevelManager();
    // Without a player or a shop nothing is updated, and arrow and badges stay as they were.
    if (!level.CurrentPlayer() || !level.CurrentPizzaShop()) return;
    target = ChooseGuideTarget(*town, level, manager->EconomyManager());
    // Comes before the camera check because the arrow lies in the world and needs no camera.
    PlaceGroundArrow(level.CurrentPlayer()->transform());
    const Camera* camera = Camera::Main(scene());
    if (!camera) return;
    // Layout sizes are turned into pixels with this. At a scale of 0.5 on a 1920 pixel high
    // screen, the frame is 1920 - 160 = 1760 high and the margin is (75 + 12) * 0.5 = 43.5.
    const float scale = canvas->ScaleFactor();
    // The balance and the heat gauge keep the top of the screen; badges stay below them.
    const BadgeFrame frame{{static_cast<float>(camera->PixelWidth()),
                            static_cast<float>(camera->PixelHeight()) - kHudTop * scale},
                           (kBadgeSize * 0.5f + kEdgeGap) * scale};
    // Must be emptied before the two placing calls, which append to it, or last frame's points
    // would be spread along with the new ones.
    placed.clear();
    placed.reserve(orderBadges.size() + 1);
    PlaceEdgePointer(*camera, frame);
    PlaceOrderBadges(*camera, frame);
    SpreadPlacedBadges(frame);
}

void GuidePointer::PlaceGroundArrow(const Transform& rider) {
    glm::vec3 toGoal = target ? target->position - rider.Position() : glm::vec3(0.0f);
    // Height is ignored, so distance and direction are measured along the ground.
    toGoal.y = 0.0f;
    const float distance = glm::length(toGoal);
    const bool shown = target && distance > kArrowHideDistance;
    groundArrow->gameObject().SetActive(shown);
    // Past this point the distance is above kArrowHideDistance, so the division below cannot be by
    // zero.
    if (!shown) return;
    const glm::vec3 along = toGoal / distance;
    // The lead swings between 3.9 and 5.1, which stays short of the 6.0 hiding distance, so the
    // arrow never lies beyond the goal.
    const float bob = kArrowBob * std::sin(scene().GetTime().CurrentTime() * kArrowBobRate);
    const glm::vec3 point = rider.Position() + along * (kArrowLead + bob);
    // Zero faces +z and 90 faces +x, hence x before z in atan2.
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    // Flat on the ground, its picture's top toward the goal.
    groundArrow->SetPositionAndRotation({point.x, 0.08f, point.z}, math::FromEuler({90.0f, yaw, 0.0f}));
}

void GuidePointer::PlaceEdgePointer(const Camera& camera, const BadgeFrame& frame) {
    if (!target) {
        edgePointer->gameObject().SetActive(false);
        return;
    }
    PlaceBadge(*edgePointer, camera, frame, target->position, true, kEdgePointerId);
}

void GuidePointer::PlaceOrderBadges(const Camera& camera, const BadgeFrame& frame) {
    for (size_t index = 0; index < orderBadges.size(); ++index) {
        OrderBadge& badge = orderBadges[index];
        const Building& building = *badge.building;
        // A badge skipped here is not recorded in `placed`, so it takes no room from the others
        // when they are spread.
        if (!building.isUnlocked || building.needPizza <= 0) {
            badge.image->gameObject().SetActive(false);
            continue;
        }
        const glm::vec3 door = building.InteractionIndicatorTransform()->Position() + kOrderMarkLift;
        if (PlaceBadge(*badge.image, camera, frame, door, false, static_cast<int>(index)))
            badge.count->SetText(std::to_string(building.needPizza));
    }
}

bool GuidePointer::PlaceBadge(Image& badge, const Camera& camera, const BadgeFrame& frame, glm::vec3 world,
                              bool guide, int id) {
    // An empty result means the point needs no badge.
    const std::optional<EdgePlacement> edge =
        PlaceOnScreenEdge(camera.WorldToScreenPoint(world), frame.screen, frame.margin);
    badge.gameObject().SetActive(edge.has_value());
    if (!edge) return false;
    placed.push_back({edge->position, id});
    // The picture follows the direction found here; spreading later shifts the badge but leaves
    // its picture alone.
    badge.SetSprite(guide ? GuideEdgeSprite(edge->direction) : OrderEdgeSprite(edge->direction));
    return true;
}

void GuidePointer::SpreadPlacedBadges(const BadgeFrame& frame) {
    const float scale = canvas->ScaleFactor();
    // This reorders `placed`, so from here on a badge is known by its id and not by its place in
    // the list. Badges at the same spot are ordered by id, which puts the guide's -1 first.
    SpreadEdgeBadges(placed, frame.screen, frame.margin, kBadgeSize * scale);
    for (const EdgeBadge& badge : placed)
        BadgeImage(badge.id).rectTransform().SetAnchoredPosition(badge.position / scale);
}

Image& GuidePointer::BadgeImage(int id) const {
    // The -1 has to be caught before the cast, which would turn it into a huge index.
    return id == kEdgePointerId ? *edgePointer : *orderBadges[static_cast<size_t>(id)].image;
}
