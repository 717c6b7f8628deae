#include "game/ui/GuidePointer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraFollower.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/player/PlayerController.h"
#include "game/town/Area.h"
#include "game/town/Building.h"
#include "game/town/BuiltTown.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"

namespace {

// The test town: the rider starts at (0, 0, 5), the shop stands at x = -14, buildings 0 and 1
// (unlocked) at z = 22, and area 0 is locked.
class GuidePointerTest : public GameFixture {
  protected:
    GuidePointer& Guide() { return *Manager().UIManager().guidePointer; }
    Building& BuildingWithId(int id) {
        for (Building* building : Level().Buildings())
            if (building->id == id) return *building;
        throw std::out_of_range("no building " + std::to_string(id));
    }
    // Holds the camera above `point`, looking down along `yaw`: the follower is off.
    void HoldCamera(glm::vec3 point, float yaw) {
        Manager().cam->SetEnabled(false);
        Camera& camera = *Camera::Main(GetScene());
        const glm::quat look = math::FromEuler({50.0f, yaw, 0.0f});
        camera.transform().SetPositionAndRotation(point - look * glm::vec3(0, 0, 30), look);
    }
    GuidePointer::OrderBadge& BadgeOf(const Building& building) {
        for (GuidePointer::OrderBadge& badge : Guide().orderBadges)
            if (badge.building == &building) return badge;
        throw std::out_of_range("no badge");
    }
};

// With nothing else to do a new player is led to the shop: the arrow lies on the ground a few
// units ahead of the rider, pointing at it, and goes once the rider is there.
TEST_F(GuidePointerTest, TheGroundArrowLeadsFromTheRiderTowardTheGoal) {
    ASSERT_TRUE(StartGame([](SettingsAssets& a) {
        for (auto& price : a.gameSettings.areaUnlockPricesByIds) price = 1000;
        for (auto& price : a.gameSettings.buildingUnlockPricesByIds) price = 1000;
    }));
    Step();
    ASSERT_TRUE(Guide().Target());
    EXPECT_EQ(Guide().Target()->name, "shop");
    const Transform& arrow = *Guide().groundArrow;
    ASSERT_TRUE(arrow.gameObject().ActiveSelf());
    const glm::vec3 rider = Level().CurrentPlayer()->transform().Position();
    glm::vec3 toArrow = arrow.Position() - rider;
    toArrow.y = 0.0f;
    glm::vec3 toShop = Guide().Target()->position - rider;
    toShop.y = 0.0f;
    EXPECT_NEAR(glm::length(toArrow), GuidePointer::kArrowLead, GuidePointer::kArrowBob + 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(toArrow), glm::normalize(toShop)), 0.999f);
    // The picture's top (its local +y, lying flat) points at the shop.
    EXPECT_GT(glm::dot(arrow.Rotation() * glm::vec3(0, 1, 0), glm::normalize(toShop)), 0.999f);

    Level().CurrentPlayer()->transform().SetPosition(Guide().Target()->position);
    Step();
    EXPECT_FALSE(arrow.gameObject().ActiveSelf()) << "at the goal the site's own marker takes over";
}

// An order the camera does not show gets a badge at the screen's edge with its count; one it
// shows gets none. Badges stay once the guidance has stepped back.
TEST_F(GuidePointerTest, OrdersOffTheScreenGetAnEdgeBadgeWithTheirCount) {
    ASSERT_TRUE(StartGame());
    Building& building = BuildingWithId(0);
    building.needPizza = 3;
    HoldCamera(building.transform().Position(), 0.0f);
    Step();
    EXPECT_FALSE(BadgeOf(building).image->gameObject().ActiveSelf()) << "on the screen";

    HoldCamera({0, 0, -20}, 180.0f);  // looking away from the buildings
    Step();
    const GuidePointer::OrderBadge& badge = BadgeOf(building);
    ASSERT_TRUE(badge.image->gameObject().ActiveSelf());
    EXPECT_EQ(badge.count->GetText(), "3");
    EXPECT_EQ(Guide().OrderBadgesShown(), 1);
    const UiRect rect = badge.image->rectTransform().ScreenRect();
    const Camera& camera = *Camera::Main(GetScene());
    EXPECT_GE(rect.min.x, 0.0f);
    EXPECT_GE(rect.min.y, 0.0f);
    EXPECT_LE(rect.max.x, static_cast<float>(camera.PixelWidth()));
    EXPECT_LE(rect.max.y, static_cast<float>(camera.PixelHeight()));

    for (Area* area : Level().areas) area->isUnlocked = true;
    Step();
    EXPECT_FALSE(Guide().Target()) << "the guidance steps back once an area is bought";
    EXPECT_FALSE(Guide().groundArrow->gameObject().ActiveSelf());
    EXPECT_FALSE(Guide().edgePointer->gameObject().ActiveSelf());
    EXPECT_TRUE(badge.image->gameObject().ActiveSelf()) << "order badges stay";

    building.needPizza = 0;
    Step();
    EXPECT_EQ(Guide().OrderBadgesShown(), 0);
}

// Buildings 0 and 1 lie in a row straight behind the camera: their badges, and the guide's
// own, sit side by side on the edge instead of on top of each other.
TEST_F(GuidePointerTest, BadgesTowardTheSameWayDoNotOverlap) {
    ASSERT_TRUE(StartGame());
    for (const int id : {0, 1}) BuildingWithId(id).needPizza = 2;
    HoldCamera({40, 0, 22}, 90.0f);
    Step();
    std::vector<UiRect> shown;
    for (const Image* image :
         {Guide().edgePointer, BadgeOf(BuildingWithId(0)).image, BadgeOf(BuildingWithId(1)).image})
        if (image->gameObject().ActiveSelf()) shown.push_back(image->rectTransform().ScreenRect());
    ASSERT_GE(shown.size(), 2u);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const glm::vec2 overlap =
                glm::min(shown[i].max, shown[j].max) - glm::max(shown[i].min, shown[j].min);
            EXPECT_TRUE(overlap.x <= 0.5f || overlap.y <= 0.5f) << "badges " << i << " and " << j;
        }
}

}  // namespace
