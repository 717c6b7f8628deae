/*
 * Runs couriers through the real game loop frame by frame and checks their box count, chosen
 * building, animation and position. The riding tests start a game with a fixed capacity and charge
 * interval, place orders by hand, then step until a condition on the courier or a building holds.
 * Nearness to the waiting point, within 3 units, stands for waiting. Two tests skip the ride: one
 * calls the trigger callbacks itself, the other saves a staff record and calls Initialize.
 * StartOne or StartWithCouriers has to succeed before Courier() is used, hence the ASSERT that
 * opens the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <ostream>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/staff/CourierAI.h"
#include "game/staff/CourierAnimatorController.h"
#include "game/staff/CourierTrigger.h"
#include "game/town/Building.h"
#include "game/town/BuiltTown.h"
#include "game/town/PizzaShop.h"
#include "tests/game/staff/StaffFixture.h"

namespace {

// Level 0 of the content: 2 boxes, 0.7 s per box.
constexpr int kCapacity = 2;

class CourierTest : public StaffFixture {
  protected:
    // One courier with the given capacity and charge interval at level 0.
    bool StartOne(int capacity = kCapacity, float chargeInterval = 0.7f) {
        // Only the level 0 entries are replaced, and the callback copies both numbers. Higher
        // levels keep the content's values, which the upgrade test relies on for its 3 boxes.
        return StartWithCouriers(1, [=](SettingsAssets& assets) {
            assets.gameSettings.staffCapacitiesByLevel[0] = capacity;
            assets.gameSettings.staffChargeSpeedsByLevel[0] = chargeInterval;
        });
    }
    const std::string& AnimationState() {
        return Courier().CourierAnimatorController()->animator->CurrentState();
    }
    Collider& ZoneOf(int building) {
        return *Town().buildings.at(static_cast<std::size_t>(building)).zone.object->GetComponent<Collider>();
    }
    // At least the capacity rather than exactly it, because a stack can end up overfilled.
    bool Loaded(int capacity = kCapacity) { return Courier().BoxCount() >= capacity; }
};

TEST_F(CourierTest, WithAnEmptyAskListAFullCourierWaitsWithinThreeUnitsOfTheWaitingPoint) {
    ASSERT_TRUE(StartOne());
    CourierAI& courier = Courier();
    EXPECT_EQ(AnimationState(), "Vespa Idle");
    Step(30);
    EXPECT_EQ(AnimationState(), "Riding Vespa");

    ASSERT_TRUE(StepUntil([&] { return Loaded() && DistanceTo(courier, WaitingPoint()) <= 3.0f; }));
    // The wait above can end while the courier is still rolling. Five more seconds let it settle,
    // so the speed and idle checks below measure standing still.
    StepSeconds(5.0f);
    EXPECT_LE(DistanceTo(courier, WaitingPoint()), 3.0f);
    EXPECT_LT(glm::length(courier.Agent().Velocity()), 0.05f);
    EXPECT_EQ(courier.BoxCount(), kCapacity);
    EXPECT_EQ(courier.SelectedBuilding(), nullptr);
    EXPECT_EQ(AnimationState(), "Vespa Idle");
}

struct Dispatch {
    int listed;
    bool visitsWaitingPoint;
    friend void PrintTo(const Dispatch& d, std::ostream* os) { *os << d.listed << " listed"; }
};

class CourierDispatchTest : public CourierTest, public ::testing::WithParamInterface<Dispatch> {};

TEST_P(CourierDispatchTest, RidesToTheOldestListedBuildingAndWaitsFirstOnlyWhenFewerThanThreeAsk) {
    ASSERT_TRUE(StartOne());
    CourierAI& courier = Courier();
    // Building 1 goes in first, so a courier that picked by index would choose 0 or 2 and fail
    // once those are listed.
    const int order[] = {1, 2, 0};
    for (int i = 0; i < GetParam().listed; ++i) Order(TownBuilding(order[i]), 3);
    Building& oldest = TownBuilding(1);

    // Larger than any distance in the town, so the first sample replaces it.
    float closestToWaitingPoint = 1e9f;
    // StepUntil calls this before each step and once after the last one. The distance is recorded
    // before the zone is tested, so the minimum covers the ride up to and including the frame of
    // arrival.
    const auto watch = [&] {
        closestToWaitingPoint = std::min(closestToWaitingPoint, DistanceTo(courier, WaitingPoint()));
        return courier.CourierTrigger()->EnteredBuilding() == &oldest;
    };
    ASSERT_TRUE(StepUntil(watch));
    // With three listed the minimum must stay above 3 units, which shows that the courier rode
    // straight out. With one or two it must have dropped to 3 or less.
    EXPECT_EQ(closestToWaitingPoint <= 3.0f, GetParam().visitsWaitingPoint) << closestToWaitingPoint;
    EXPECT_EQ(courier.SelectedBuilding(), &oldest);
    // Off the list while served.
    EXPECT_EQ(std::ranges::count(Shop().buildingsThatAsksPizza, &oldest), 0);
    // Only the chosen building leaves the list: 3 listed leave 2, and 1 listed leaves 0.
    EXPECT_EQ(Shop().buildingsThatAsksPizza.size(), static_cast<std::size_t>(GetParam().listed - 1));
}

// Three is the smallest list that sends the courier straight out, and two is the largest that
// makes it wait first. The suffix gives names such as 3Listed.
INSTANTIATE_TEST_SUITE_P(AskLists, CourierDispatchTest,
                         ::testing::Values(Dispatch{3, false}, Dispatch{2, true}, Dispatch{1, true}),
                         [](const auto& info) { return std::to_string(info.param.listed) + "Listed"; });

TEST_F(CourierTest, ABuildingCompletedByTheRiderSendsTheCourierOnWithItsLeftovers) {
    ASSERT_TRUE(StartOne(3));
    CourierAI& courier = Courier();
    Order(TownBuilding(1), 3);
    Order(TownBuilding(2), 2);
    Order(TownBuilding(0), 1);
    ASSERT_TRUE(StepUntil([&] { return courier.SelectedBuilding() == &TownBuilding(1); }));
    ASSERT_EQ(courier.BoxCount(), 3);
    // Writes the need directly and leaves the courier's selection alone, so the courier has to
    // notice the zero by itself and move on.
    TownBuilding(1).needPizza = 0;  // the rider got there first

    ASSERT_TRUE(StepUntil([&] { return courier.SelectedBuilding() == &TownBuilding(2); }));
    EXPECT_EQ(courier.BoxCount(), 3);
    EXPECT_EQ(std::ranges::count(Shop().buildingsThatAsksPizza, &TownBuilding(1)), 0);
    // Carrying 3 boxes to a need of 2 leaves 3 - 2 = 1. The half second that follows gives a
    // surplus box time to leave the stack if one were handed over by mistake.
    ASSERT_TRUE(StepUntil([&] { return TownBuilding(2).needPizza == 0; }));
    StepSeconds(0.5f);
    EXPECT_EQ(courier.BoxCount(), 1);
}

TEST_F(CourierTest, ACourierLeftWithNoBoxesByTheRiderGoesBackToLoading) {
    ASSERT_TRUE(StartOne());
    CourierAI& courier = Courier();
    Building& building = TownBuilding(1);
    Order(building, 4);
    // Both boxes handed over, on its way to fetch more.
    ASSERT_TRUE(StepUntil([&] { return building.needPizza == 2; }));
    ASSERT_EQ(courier.BoxCount(), 0);
    building.needPizza = 0;

    // Loaded() matters here besides the distance, since an empty courier near the waiting point
    // would not show that it went back to loading.
    ASSERT_TRUE(StepUntil([&] { return Loaded() && DistanceTo(courier, WaitingPoint()) <= 3.0f; }));
    EXPECT_EQ(courier.BoxCount(), kCapacity);
    EXPECT_TRUE(Shop().buildingsThatAsksPizza.empty());
}

TEST_F(CourierTest, ACourierThatRunsDryFetchesASmallRefillAndRidesBack) {
    constexpr int capacity = 4;
    ASSERT_TRUE(StartOne(capacity));
    CourierAI& courier = Courier();
    Building& building = TownBuilding(1);
    Order(building, 6);
    // The first load of 4 covers part of the 6, which leaves a need of 2 with an empty stack.
    ASSERT_TRUE(StepUntil([&] { return building.needPizza == 2 && courier.BoxCount() == 0; }));

    // It loads only while it is in the shop's zone and turns back with the first box.
    ASSERT_TRUE(StepUntil([&] { return courier.CourierTrigger()->EnteredPizzaShop() != nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return courier.CourierTrigger()->EnteredPizzaShop() == nullptr; }));
    StepSeconds(0.5f);  // a box taken on the way out lands
    EXPECT_GE(courier.BoxCount(), 1);
    // Below capacity shows that it left early instead of filling up to 4. The selection is kept,
    // so the refill goes to the same building.
    EXPECT_LT(courier.BoxCount(), capacity);
    EXPECT_EQ(courier.SelectedBuilding(), &building);

    ASSERT_TRUE(StepUntil([&] { return building.needPizza <= 0; }));
    EXPECT_EQ(courier.CourierTrigger()->EnteredBuilding(), &building);
}

TEST_F(CourierTest, BoxesInFlightAreNotCountedSoAShortChargeIntervalOverfillsTheStack) {
    ASSERT_TRUE(StartOne(kCapacity, 0.1f));
    int most = 0;
    // Keeps the highest count seen after any frame, so a stack that overfills only briefly is
    // still caught.
    StepWatching(10.0f, [&] { most = std::max(most, Courier().BoxCount()); });
    EXPECT_GT(most, kCapacity);
}

TEST_F(CourierTest, LeavingAnyBuildingsZoneClearsEnteredBuilding) {
    ASSERT_TRUE(StartOne());
    CourierAI& courier = Courier();
    CourierTrigger& trigger = *courier.CourierTrigger();
    // The callbacks are called by hand with the courier parked, so the selection has to be set by
    // hand too. Without it entering zone 1 would not count.
    courier.SetSelectedBuilding(&TownBuilding(1));

    trigger.OnTriggerEnter(ZoneOf(2));
    EXPECT_EQ(trigger.EnteredBuilding(), nullptr) << "only the selected building counts";
    trigger.OnTriggerEnter(ZoneOf(1));
    EXPECT_EQ(trigger.EnteredBuilding(), &TownBuilding(1));
    // The courier entered zone 1 but leaves zone 2, and the entered building is cleared all the
    // same. The exit does not compare the building with the one entered.
    trigger.OnTriggerExit(ZoneOf(2));
    EXPECT_EQ(trigger.EnteredBuilding(), nullptr);
}

TEST_F(CourierTest, AStaffUpgradeAppliesFromTheNextBoxWithoutRestartingAnything) {
    ASSERT_TRUE(StartOne());
    CourierAI& courier = Courier();
    // Stops in the middle of loading, after the first of two boxes, so that the upgrade arrives
    // while a charge cycle is running.
    ASSERT_TRUE(StepUntil([&] { return courier.BoxCount() == 1; }));
    GameData::StaffData upgraded = Level().StaffData();
    upgraded.currentStackCapacityLevel = 1;  // 3 boxes in the content
    Level().SaveData(upgraded, "StaffData", false);

    ASSERT_TRUE(StepUntil([&] { return DistanceTo(courier, WaitingPoint()) <= 3.0f; }));
    // The starting capacity is 2, so 3 boxes are reached only if the capacity is read again after
    // the save.
    EXPECT_EQ(courier.BoxCount(), 3);
}

TEST_F(CourierTest, InitializeRefreshesTheStaffEntryByNameFromTheShopRecord) {
    ASSERT_TRUE(StartOne());
    CourierAI& courier = Courier();
    ASSERT_EQ(courier.StaffProperty(), Structs::StaffProperty("Luigi", true));

    GameData::StaffData record = Level().StaffData();
    // Builds a new array instead of editing entries, because copies of a SharedArray can share
    // their elements with the level's record. Luigi moves to the second place, so a lookup by
    // index would return Maria.
    record.staffDatas = SharedArray<Structs::StaffProperty>({{"Maria", true}, {"Luigi", false}});
    Level().SaveData(record, "StaffData", false);
    courier.Initialize();
    EXPECT_EQ(courier.StaffProperty(), Structs::StaffProperty("Luigi", false));

    // With Luigi gone from the record, Initialize has to fall back to a default entry and not keep
    // the old one.
    record.staffDatas = SharedArray<Structs::StaffProperty>({{"Maria", true}});
    Level().SaveData(record, "StaffData", false);
    courier.Initialize();
    EXPECT_EQ(courier.StaffProperty(), Structs::StaffProperty());
}

TEST_F(CourierTest, CouriersHiredAtLevelStartStandAtTheirOwnSpawnPoints) {
    ASSERT_TRUE(StartWithCouriers(2));
    ASSERT_EQ(Level().HiredCouriers().size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const glm::vec3 spawn = Town().pizzaShop.courierSpawnPoints[static_cast<std::size_t>(k)]->Position();
        const glm::vec3 at = Courier(k).transform().Position();
        // Only x and z are compared, so a difference in height between the courier and its spawn
        // point does not matter.
        EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(spawn.x, spawn.z)), 0.1f) << k;
        EXPECT_EQ(Courier(k).StaffProperty(), Level().StaffData().staffDatas[static_cast<std::size_t>(k)]);
    }
}

}  // namespace
