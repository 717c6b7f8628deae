/*
 * Checks the layout and settings of the shipped town, in place of the small town used by other
 * tests. The whole suite shares one loaded game, so the tests must read it without changing it.
 * They compare the layout, the built objects, the settings and the walkable mesh with each other,
 * so that an edit to one that breaks the others fails here. Several counts are lower limits, which
 * lets the town grow.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Scene.h"
#include "game/core/Game.h"
#include "game/core/GameLayers.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/staff/CourierAI.h"

namespace {

// The town the game ships with, built once (baking its walkable mesh takes a while) and not
// started: nothing here writes a save file.
class ShippedTown {
  public:
    // Members are set up in the order they are declared, so the scratch folder exists before the
    // preference and analytics paths are made from it.
    ShippedTown() : preferences_(scratch_ / "prefs.json", {}), analytics_(scratch_ / "events.jsonl", {}) {
        GameOptions options;
        options.dataFolder = scratch_ / "data";
        // Loading can end without a game; the result is kept as it is, and SetUp reports the
        // fault.
        load_ = Game::Create(options, {preferences_, writer_, analytics_, haptics_, audio_});
    }
    ~ShippedTown() {
        // The destructor's body runs before the members are destroyed. The game is released by
        // hand here so that it is gone before its folder is deleted, and while the services passed
        // to it still exist.
        load_.game.reset();
        std::filesystem::remove_all(scratch_);
    }
    GameLoad& Load() { return load_; }

  private:
    static std::filesystem::path MakeScratch() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string. Each run
        // gets a folder of its own, and runs side by side do not share files.
        std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-town-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }

    // Must stay the first member, because the ones below build their paths from it.
    std::filesystem::path scratch_ = MakeScratch();
    FileWriter writer_{FileWriter::Mode::Inline};
    PreferenceStore preferences_;
    AnalyticsClient analytics_;
    Haptics haptics_;
    AudioDevice audio_ = AudioDevice::OpenSilent();
    GameLoad load_;
};

struct DefaultTownTest : ::testing::Test {
    static void SetUpTestSuite() { shipped = std::make_unique<ShippedTown>(); }
    static void TearDownTestSuite() { shipped.reset(); }
    void SetUp() override {
        const GameLoad& load = shipped->Load();
        // A failed assertion in SetUp skips the test body, so the tests can use the game without
        // checking it. The message is built only on failure, so a good load does not call front()
        // on an empty fault list.
        ASSERT_TRUE(load.game) << load.faults.front().message;
    }
    static Game& GetGame() { return *shipped->Load().game; }
    static BuiltTown& Town() { return GetGame().Town(); }
    static Scene& GetScene() { return GetGame().GetScene(); }
    static inline std::unique_ptr<ShippedTown> shipped;

    const TownArea& AreaWithId(int id) {
        for (const BuiltArea& area : Town().areas)
            if (area.layout->id == id) return *area.layout;
        // Throwing makes a wrong id fail the test with its number, where a returned reference
        // would have nothing to refer to.
        throw std::out_of_range("no area " + std::to_string(id));
    }
    // Compares on the ground plane, ignoring height and counting the edges as inside. With a
    // center x of 10 and a size x of 40, the range is -10 to 30.
    static bool Inside(const TownArea& area, glm::vec3 point) {
        const glm::vec3 offset = glm::abs(point - area.center);
        return offset.x <= area.size.x / 2 && offset.z <= area.size.z / 2;
    }
    const GameSettings& Settings() { return GetGame().Assets().gameSettings; }
};

}  // namespace

TEST_F(DefaultTownTest, HasAStartAreaAndThreeLockedAreasForTheSlotTheRvAndThePicnic) {
    const auto& areas = Town().areas;
    ASSERT_GE(areas.size(), 4u);
    const auto unlocked =
        std::count_if(areas.begin(), areas.end(), [](const BuiltArea& a) { return a.layout->unlocked; });
    EXPECT_EQ(unlocked, 1);
    const int slotArea = Town().pizzaShop.layout->slotArea;
    const int rvArea = Town().caravanRV.layout->area;
    const int picnicArea = Town().picnicCaravan.layout->area;
    // A set drops repeats, so a size of 3 proves that the three sites lie in three different
    // areas.
    EXPECT_EQ(std::set<int>({slotArea, rvArea, picnicArea}).size(), 3u);
    for (int id : {slotArea, rvArea, picnicArea}) EXPECT_FALSE(AreaWithId(id).unlocked) << id;
    EXPECT_TRUE(Inside(AreaWithId(slotArea), Town().pizzaShop.layout->slot.position));
    EXPECT_TRUE(Inside(AreaWithId(rvArea), Town().caravanRV.layout->position));
    EXPECT_TRUE(Inside(AreaWithId(picnicArea), Town().picnicCaravan.layout->position));
}

TEST_F(DefaultTownTest, EveryLockedAreaHasASolidBarrierAndAPadOutsideIt) {
    for (const BuiltArea& area : Town().areas) {
        SCOPED_TRACE(area.layout->name);
        // A trigger lets bodies through and a solid collider stops them, so the barrier must be a
        // trigger exactly when the area is unlocked.
        EXPECT_EQ(area.barrier.trigger, area.layout->unlocked);
        EXPECT_TRUE(area.barrier.object->CompareTag(Constants::Tags::Area));
        EXPECT_TRUE(area.unlockZone.object->CompareTag(Constants::Tags::AreaUnlock));
        EXPECT_NE(area.priceTag.lock, nullptr);
        // The barrier keeps the rider out, so a pad inside a locked area could not be reached to
        // buy it.
        if (!area.layout->unlocked) {
            EXPECT_FALSE(Inside(*area.layout, area.layout->unlockPad.position));
        }
    }
}

TEST_F(DefaultTownTest, HasTwelveBuildingsOfSeveralLooksTwoOfThemInitiallyUnlocked) {
    const auto& buildings = Town().buildings;
    ASSERT_GE(buildings.size(), 12u);
    std::set<std::string> looks;
    std::set<int> ids;
    for (const BuiltBuilding& building : buildings) {
        looks.insert(building.layout->name);
        ids.insert(building.layout->id);
        EXPECT_NE(building.meshFilter->SharedMesh(), nullptr) << building.layout->name;
        EXPECT_TRUE(building.zone.object->CompareTag(Constants::Tags::Building));
        EXPECT_TRUE(building.vendorZone.object->CompareTag(Constants::Tags::VendorBuilding));
    }
    EXPECT_GE(looks.size(), 4u);
    // The settings list ids apart from the layout, so only ids that belong to a building of this
    // town are counted.
    const auto& initiallyUnlocked = Settings().buildingInitiallyUnlockedIds;
    EXPECT_EQ(std::count_if(initiallyUnlocked.begin(), initiallyUnlocked.end(),
                            [&](int id) { return ids.contains(id); }),
              2);
}

TEST_F(DefaultTownTest, TheRiderStartsBesideThePizzaShopInsideAClosedTown) {
    const glm::vec3 rider = Town().player->transform().Position();
    EXPECT_LT(glm::distance(rider, Town().pizzaShop.layout->position), 16.0f);
    EXPECT_TRUE(Town().player->CompareTag(Constants::Tags::Player));
    ASSERT_EQ(GetGame().Town().solids.empty(), false);
    // Four walls along the edges of the 200 x 200 ground.
    int walls = 0;
    for (const TownZone& solid : Town().solids)
        if (solid.object->Name() == "Wall") ++walls;
    EXPECT_EQ(walls, 4);
    // The ground reaches 100 to each side, so the limit of 95 keeps these sites at least 5 away
    // from the walls.
    for (glm::vec3 point :
         {Town().pizzaShop.layout->position, Town().upgradeGarage.object->transform().Position(),
          Town().vendor.layout->position, rider})
        EXPECT_TRUE(std::abs(point.x) < 95 && std::abs(point.z) < 95);
}

TEST_F(DefaultTownTest, TheCameraLooksDownTowardMinusZFromAboveTheRidersPlusZSide) {
    // Pushing the stick up drives toward -z, so that must be "up" on the screen.
    EXPECT_GT(Settings().cameraOffset.y, 0.0f);
    EXPECT_GT(Settings().cameraOffset.z, 0.0f);
    // Turns the forward axis by the camera's angles to get the view direction. An x near zero
    // means the view is not skewed, so driving along z stays vertical on the screen.
    const glm::vec3 forward = math::FromEuler(Settings().cameraEulerAngles) * math::Forward;
    EXPECT_LT(forward.z, 0.0f);
    EXPECT_LT(forward.y, 0.0f);
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
}

TEST_F(DefaultTownTest, TheWalkableMeshReachesTheSitesTheCouriersAndGuestsWalkTo) {
    const NavMeshWorld& nav = GetScene().System<NavMeshWorld>();
    ASSERT_TRUE(nav.IsBaked());
    // A point passes when sampling with a reach of 1.5 finds the mesh, so it need not lie exactly
    // on it. This tells that there is mesh nearby, not that a path joins the points.
    for (glm::vec3 point :
         {Town().pizzaShop.indicator.transform->Position(), Town().caravanRV.indicator.transform->Position(),
          Town().picnicCaravan.layout->entrance, Town().picnicCaravan.layout->spawnPoint,
          Town().buildings.back().indicator.transform->Position(),
          Town().pizzaShop.indicator.transform->Position() + CourierAI::WaitingPointOffset})
        EXPECT_TRUE(nav.SamplePosition(point, 1.5f).has_value()) << point.x << ", " << point.z;
    for (glm::vec3 waypoint : Town().vendor.layout->waypoints)
        EXPECT_TRUE(nav.SamplePosition(waypoint, 1.5f).has_value());
}

TEST_F(DefaultTownTest, SitesCarryTheirLayersAndEveryZoneIsInThePhysicsWorld) {
    EXPECT_EQ(Town().player->Layer(), GameLayers::Player);
    EXPECT_EQ(Town().vendor.unlockZone.collider->Layer(), GameLayers::Vendor);
    for (const BuiltBuilding& building : Town().buildings) {
        EXPECT_EQ(building.zone.collider->Layer(), GameLayers::Building);
        EXPECT_EQ(building.vendorZone.collider->Layer(), GameLayers::Building);
        EXPECT_TRUE(building.zone.collider->IsTrigger());
        EXPECT_TRUE(building.zone.collider->InWorld());
    }
    for (const BuiltArea& area : Town().areas) {
        EXPECT_EQ(area.barrier.collider->IsTrigger(), area.layout->unlocked);
        // The unlock pad takes part in physics just while its area is locked; an area that starts
        // open has nothing to buy.
        EXPECT_EQ(area.unlockZone.collider->InWorld(), !area.layout->unlocked);
    }
    for (const TownZone& solid : Town().solids) EXPECT_FALSE(solid.collider->IsTrigger());
}

TEST_F(DefaultTownTest, TheVendorWalksTheTownsLoopInsideTheStartArea) {
    const GameSettings& settings = GetGame().Assets().gameSettings;
    // The loop is held both in the settings and in the layout. They have to agree, or the checks
    // on the settings' waypoints would say nothing about the layout's.
    EXPECT_EQ(settings.vendorWaypointsInWorldSpace, Town().vendor.layout->waypoints);
    const auto start = std::find_if(Town().areas.begin(), Town().areas.end(),
                                    [](const BuiltArea& area) { return area.layout->unlocked; });
    // Stops the test before the iterator is dereferenced below if no area is unlocked.
    ASSERT_NE(start, Town().areas.end());
    for (glm::vec3 waypoint : settings.vendorWaypointsInWorldSpace)
        EXPECT_TRUE(Inside(*start->layout, waypoint));
}

// The vendor walks the walkable mesh's paths between its waypoints; along the whole loop it
// must come back to every waypoint and pass through the "VendorBuilding" zone of every building
// of the start area.
TEST_F(DefaultTownTest, TheVendorsLoopIsWalkableAndPassesEveryBuildingOfTheStartArea) {
    const NavMeshWorld& nav = GetScene().System<NavMeshWorld>();
    const std::vector<glm::vec3>& loop = Settings().vendorWaypointsInWorldSpace;
    ASSERT_GE(loop.size(), 2u);
    std::vector<glm::vec3> walked;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // The remainder closes the loop: with four waypoints, the last one (index 3) leads to (3 +
        // 1) % 4 = 0.
        const glm::vec3 to = loop[(i + 1) % loop.size()];
        const std::vector<glm::vec3> corners = nav.FindPath(loop[i], to);
        ASSERT_FALSE(corners.empty());
        // The path's last corner is compared with the target, so a path that stops short of it
        // fails as well.
        EXPECT_LT(glm::distance(corners.back(), to), 1.0f) << "waypoint " << (i + 1) % loop.size();
        // Lays points along each straight piece at steps of a twentieth, 0.5 apart on a piece 10
        // long. Corners alone could lie on both sides of a zone and miss that the walk goes
        // through it. The end of a piece is left to the next one, which starts there.
        for (std::size_t c = 1; c < corners.size(); ++c)
            for (float t = 0; t < 1; t += 0.05f) walked.push_back(glm::mix(corners[c - 1], corners[c], t));
    }
    const BuiltArea& start = *std::find_if(Town().areas.begin(), Town().areas.end(),
                                           [](const BuiltArea& area) { return area.layout->unlocked; });
    int passed = 0;
    for (const BuiltBuilding& building : Town().buildings) {
        if (!Inside(*start.layout, building.layout->position)) continue;
        const TownZone& zone = building.vendorZone;
        const bool crossed = std::any_of(walked.begin(), walked.end(), [&zone](glm::vec3 point) {
            // Moving the point into the zone's own space, then taking off its center, lets a plain
            // half-size comparison work for turned buildings too.
            const glm::vec3 local = zone.object->transform().InverseTransformPoint(point) - zone.center;
            return std::abs(local.x) < zone.size.x / 2 && std::abs(local.z) < zone.size.z / 2;
        });
        EXPECT_TRUE(crossed) << "building " << building.layout->id;
        // Counts the buildings examined, crossed or not. The limit of 6 below keeps the test from
        // passing because few or no buildings were found in the area.
        ++passed;
    }
    EXPECT_GE(passed, 6);
}
