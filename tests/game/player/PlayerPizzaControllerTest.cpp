/*
 * Follows pizza boxes from the shop zone onto the rider's stack and on to a building's customer,
 * and counts deliveries toward the camera hint that shows the upgrade garage. Stacks and orders
 * change at the moment of the call, while the box itself is still flying; the customer's stack
 * receives it on landing. The delivery count is stored as "ServeCount", so it outlasts a restart
 * and decides whether the hint is still due.
 */
#include "game/player/PlayerPizzaController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraFollower.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/player/UpgradeGarage.h"
#include "game/stacking/StackHandOver.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "game/town/Building.h"
#include "game/town/BuildingCustomer.h"
#include "tests/game/player/DeliveryFixture.h"

namespace {
// With the camera and the upgrade garage the garage hint visits.
class PizzaCarryingFixture : public DeliveryFixture {
  protected:
    // Returns true just when the delivery setup worked and both the camera and the garage exist,
    // so tests may use the two pointers after asserting it. They are fetched anew on each start,
    // since the objects of a stopped game are not those of the next.
    bool StartCarrying(Tuning tuning) {
        if (!StartDelivery(tuning)) return false;
        camera = Manager().cam;
        garage = Level().CurrentUpgradeGarage();
        return camera && garage;
    }
    bool StartCarrying() { return StartCarrying(Tuning{}); }
    // One box taken and handed to the building at once.
    void Deliver(Building& building) {
        // No frame runs between taking and giving, so several deliveries in a row happen at the
        // same game time.
        TakeBoxes(1);
        Pizzas().GivePizza(&building);
    }
    Stacker& CustomerStack(Building& building) { return building.Customer->Stacker(); }
    bool Spawned(const StackableBase& box) {
        // The level lists its spawned objects by transform, so the box is looked up by the address
        // of its own.
        const auto& spawned = Level().CurrentObjects();
        return std::ranges::find(spawned, &box.transform()) != spawned.end();
    }

    CameraFollower* camera = nullptr;
    UpgradeGarage* garage = nullptr;
};
}  // namespace

TEST_F(PizzaCarryingFixture, TakingAPizzaStacksAFreshBoxAtOnceWhileItJumpsFromTheShop) {
    ASSERT_TRUE(StartCarrying());
    // Starting the game may already have caused pulses and pops, so the test compares differences
    // and not totals.
    const int pulses = haptics.PulseCount();
    const int pops = Manager().AudioManager().CountsOf("pop").requested;

    Pizzas().TakePizza(ShopZone().transform());

    ASSERT_EQ(Carried(), 1);
    StackableBase& box = *RiderStack().Stacks().back();
    EXPECT_TRUE(box.gameObject().ActiveSelf());
    EXPECT_TRUE(Spawned(box));
    EXPECT_EQ(box.transform().Parent(), RiderStack().StackHolder());
    // No frame has run since the take, so the box is already under the holder but still at the
    // zone's position, where its jump begins.
    EXPECT_EQ(box.transform().Position(), ShopZone().transform().Position()) << "it starts at the zone";
    EXPECT_TRUE(GetScene().Tweens().IsTweening(&box.transform())) << "and is in the air";
    EXPECT_EQ(Manager().AudioManager().CountsOf("pop").requested, pops + 1);
    EXPECT_EQ(haptics.PulseCount(), pulses + 1);
}

TEST_F(PizzaCarryingFixture, AFullStackTakesNoMore) {
    ASSERT_TRUE(StartCarrying({.capacity = 2}));
    // The third take meets a stack at its capacity of 2 and must leave it unchanged.
    TakeBoxes(3);
    EXPECT_EQ(Carried(), 2);
}

TEST_F(PizzaCarryingFixture, HandingOverEmptiesTheRiderAtOnceAndTheCustomerStacksTheBoxOnLanding) {
    ASSERT_TRUE(StartCarrying());
    Building& building = BuildingWithId(1);
    ASSERT_TRUE(StepUntilAsking(building));
    TakeBoxes(1);
    StackableBase& box = *RiderStack().Stacks().back();

    Pizzas().GivePizza(&building);
    EXPECT_EQ(Carried(), 0) << "the last box leaves the rider before it lands";
    // The order shrinks at the hand-over and not on landing, so a box in flight is already
    // accounted for.
    EXPECT_EQ(building.needPizza, 2);
    EXPECT_TRUE(CustomerStack(building).Stacks().empty());
    EXPECT_TRUE(Spawned(box)) << "a handed box stays in the level";

    // The short extra time makes sure the frame that completes the jump has run.
    StepSeconds(StackHandOver::JumpDuration + 0.05f);
    EXPECT_EQ(CustomerStack(building).Stacks(), std::vector<StackableBase*>{&box});
    EXPECT_EQ(box.transform().Parent(), CustomerStack(building).StackHolder());
}

TEST_F(PizzaCarryingFixture, TwoBoxesInFlightBothLandOnTheCustomersStack) {
    ASSERT_TRUE(StartCarrying());
    Building& building = BuildingWithId(1);
    ASSERT_TRUE(StepUntilAsking(building));
    TakeBoxes(2);
    StackableBase& first = *RiderStack().Stacks().back();
    Pizzas().GivePizza(&building);
    // The second box is handed over while the first is still in the air, so the two landings must
    // not disturb each other.
    StepSeconds(0.1f);
    StackableBase& second = *RiderStack().Stacks().back();
    Pizzas().GivePizza(&building);

    StepSeconds(1.0f);
    // The boxes end up in the order they were handed over, and the same objects arrive, not
    // copies.
    EXPECT_EQ(CustomerStack(building).Stacks(), (std::vector<StackableBase*>{&first, &second}));
}

TEST_F(PizzaCarryingFixture, NothingIsHandedWithoutABuildingABoxOrAnOpenOrder) {
    ASSERT_TRUE(StartCarrying());
    Building& building = BuildingWithId(1);
    const int pulses = haptics.PulseCount();
    Pizzas().GivePizza(&building);  // carrying nothing
    TakeBoxes(1);
    Pizzas().GivePizza(nullptr);
    // Closes the order by hand, so that this refusal is due to the order alone: the rider has a
    // box and the building is valid.
    building.needPizza = 0;
    Pizzas().GivePizza(&building);
    EXPECT_EQ(Carried(), 1);
    EXPECT_EQ(building.needPizza, 0);
    // The three refused calls must be silent, which leaves the pulse from taking the box as the
    // single difference.
    EXPECT_EQ(haptics.PulseCount(), pulses + 1) << "only the take";
}

TEST_F(PizzaCarryingFixture, TheTenthDeliveryShowsTheGarageOnceAndTheCountStopsThere) {
    // An order of 30 stays open through all eleven deliveries, so none of them is refused for lack
    // of demand.
    ASSERT_TRUE(StartCarrying({.serveThreshold = 10, .orderSize = 30}));
    Building& building = BuildingWithId(1);
    ASSERT_TRUE(StepUntilAsking(building));

    for (int i = 0; i < 9; ++i) Deliver(building);
    // The fallback of -1 tells a count that was never stored from a stored zero.
    EXPECT_EQ(Data().GetData("ServeCount", -1), 9);
    EXPECT_FALSE(camera->showingObject);

    Deliver(building);
    EXPECT_EQ(Data().GetData("ServeCount", -1), 10);
    EXPECT_TRUE(Pizzas().ShowedUpgrade());
    EXPECT_TRUE(camera->showingObject);
    EXPECT_EQ(camera->target, &garage->transform());
    EXPECT_EQ(camera->currentOffset, math::Vec3(15, 15, 40));
    EXPECT_EQ(camera->currentSmoothSpeed, 3.0f);

    Deliver(building);
    EXPECT_EQ(Data().GetData("ServeCount", -1), 10) << "the 11th is not counted";
    // An empty queue shows that the eleventh delivery did not line up a second visit behind the
    // running one.
    EXPECT_TRUE(camera->queuedShows.empty()) << "and shows nothing more";

    // No frame has run since the tenth delivery, so the visit starts here: 5.9 s is just before
    // its end and 6.1 s just after.
    StepSeconds(5.9f);
    EXPECT_EQ(camera->target, &garage->transform());
    StepSeconds(0.2f);
    EXPECT_EQ(camera->target, &Rider().transform()) << "back to the rider after six seconds";
}

TEST_F(PizzaCarryingFixture, ACountAlreadyAtTheThresholdMeansTheHintWasShown) {
    ASSERT_TRUE(StartCarrying({.serveThreshold = 10}));
    Data().SetData("ServeCount", 10);
    // The count is stored first and the game restarted afterwards, because the shown state is
    // worked out from the stored count at the start.
    StopGame();
    ASSERT_TRUE(StartCarrying({.serveThreshold = 10}));
    EXPECT_TRUE(Pizzas().ShowedUpgrade());
    EXPECT_EQ(Pizzas().ServeCount(), 10);

    Building& building = BuildingWithId(1);
    ASSERT_TRUE(StepUntilAsking(building));
    Deliver(building);
    EXPECT_FALSE(camera->showingObject);
    EXPECT_EQ(Data().GetData("ServeCount", -1), 10);
}

TEST_F(PizzaCarryingFixture, AThresholdOfZeroNeverShowsTheHint) {
    ASSERT_TRUE(StartCarrying({.serveThreshold = 0}));
    Building& building = BuildingWithId(1);
    ASSERT_TRUE(StepUntilAsking(building));
    for (int i = 0; i < 3; ++i) Deliver(building);
    EXPECT_FALSE(camera->showingObject);
    // A plain comparison of the count with the threshold would already hold at the first delivery,
    // so zero has to switch the counting off as well as the hint.
    EXPECT_EQ(Data().GetData("ServeCount", -1), -1) << "nothing is counted";
}
