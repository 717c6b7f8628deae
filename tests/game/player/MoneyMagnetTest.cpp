/*
 * Drives a rider past money lying on the ground and follows each pick-up from being noticed to
 * being paid. Meeting the attraction zone sets move; the pick-up then waits as a physical object,
 * turns kinematic and flies to the rider, or is collected without the wait if the rider is already
 * within five units. Collecting adds to the balance, asks for a coin sound, sends an icon to the
 * balance display and returns the object to the pool. Because pooled objects are used again,
 * several tests check that flags, body, colliders and level lists are reset.
 */
#include "game/player/MoneyMagnet.h"
#include "game/player/MoneyTrigger.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/audio/AudioManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/economy/MoneyPickupTemplate.h"
#include "game/player/PlayerController.h"
#include "game/ui/EconomyUI.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

// Money lies beside the rider's lane along z = 5, 6.5 units away at its nearest: inside the
// pick-up's zone, outside the collection distance.
constexpr glm::vec3 kBesideTheLane{0.0f, 0.1f, -1.5f};
constexpr float kLaneZ = 5.0f;
constexpr float kFrame = 1.0f / 60.0f;  // the fixture's frame time

class MoneyMagnetTest : public EconomyFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(StartGame([](SettingsAssets& assets) {
            // At 5 per pick-up the balance tells how many were collected: 15 means three. The
            // limit of 10 lies above the number of pick-ups dropped in the tests that keep these
            // settings.
            assets.gameSettings.moneyEarnByPizza = 5.0f;
            assets.gameSettings.moneyMaximumMoneyInScene = 10;
        }));
    }

    // Asks the level anew on each call, so it also finds the right rider after a test has
    // restarted the game.
    Transform& Rider() { return Level().CurrentPlayer()->transform(); }
    void PlaceRider(glm::vec3 position) { Rider().SetPosition(position); }

    // A pick-up as a payer leaves it: in the level, active, listed twice.
    MoneyMagnet& Drop(glm::vec3 position) {
        OPrefabInfo& info = Pool().GetFromPool(PrefabIds::MoneyPickup);
        info.transform().SetParent(Level().LevelParent());
        info.transform().SetPosition(position);
        // Activated once it is in place, so that it doesn't come to life wherever it was last
        // used.
        info.gameObject().SetActive(true);
        // A collected pick-up has to disappear from both lists, and Listed looks in both.
        Level().CurrentObjects().push_back(&info.transform());
        Level().currentMoneys.push_back(&info);
        return *info.gameObject().GetComponent<MoneyMagnet>();
    }

    // Moves the rider along +x at `speed` for `seconds`, one frame at a time.
    template <class EachFrame>
    void Drive(float speed, float seconds, EachFrame&& eachFrame) {
        // The rider is set forward a little in each frame: 12 units per second is 0.2 per frame,
        // so two seconds take it from x = -12 to about x = 12. The callback comes after the step
        // and sees that frame's result.
        for (float t = 0.0f; t < seconds; t += kFrame) {
            PlaceRider(Rider().Position() + glm::vec3(speed * kFrame, 0.0f, 0.0f));
            Step();
            eachFrame();
        }
    }
    void Drive(float speed, float seconds) {
        Drive(speed, seconds, [] {});
    }

    bool InPool(const MoneyMagnet& money) {
        return Pool().IsPooled(*money.gameObject().GetComponent<OPrefabInfo>());
    }
    bool Listed(const MoneyMagnet& money) {
        const OPrefabInfo* info = money.gameObject().GetComponent<OPrefabInfo>();
        return std::ranges::count(Level().currentObjects, &money.transform()) > 0 ||
               std::ranges::count(Level().currentMoneys, info) > 0;
    }
    float DistanceToRider(const MoneyMagnet& money) {
        return glm::distance(money.transform().Position(), Rider().Position());
    }
    // Until the rider has met the pick-up's zone (a couple of frames at most).
    void StepUntilAttracted(const MoneyMagnet& money) {
        // Stops as soon as move is set, to keep the rider from being reached before the test goes
        // on. After five frames it gives up, so callers have to check move themselves.
        for (int frame = 0; frame < 5 && !money.move; ++frame) Step();
    }
};

TEST_F(MoneyMagnetTest, TheMoneyTemplateCarriesTheMagnetWithItsBodyAndBothColliders) {
    MoneyMagnet& money = Drop(kBesideTheLane);
    EXPECT_EQ(money.rb, money.gameObject().GetComponent<RigidBody>());
    ASSERT_EQ(money.cols.size(), 2u);
    EXPECT_NE(money.transform().Find("Attraction")->gameObject().GetComponent<MoneyTrigger>(), nullptr);
    // Trigger events are taken by the MoneyTrigger on the Attraction child, not by the object that
    // holds the body.
    EXPECT_FALSE(money.gameObject().HandlesTrigger(kAllTriggerEvents))
        << "the body collider's overlaps with the town's zones are not heard";
    EXPECT_GT(MoneyPickupTemplate::AttractionRadius, MoneyMagnet::kCollectDistance)
        << "a rider passing by is noticed out of reach";
}

TEST_F(MoneyMagnetTest, ARiderThatPassesAndDrivesOnIsFollowedAndCollectsOnceWithinFiveUnits) {
    MoneyMagnet& money = Drop(kBesideTheLane);
    PlaceRider({-12.0f, 0.0f, kLaneZ});
    StepSeconds(1.0f);  // it settles on the ground

    bool attracted = false;
    bool physicalDuringWait = true;
    // A negative distance means that the moment hasn't come yet, so the first frame that qualifies
    // is recorded and later ones are ignored.
    float distanceWhenFlying = -1.0f;
    float distanceWhenCollected = -1.0f;
    Drive(12.0f, 2.0f, [&] {
        // Once pooled, the pick-up is reset, and its flags would say nothing more about the
        // flight; the callback therefore stops here.
        if (InPool(money)) {
            if (distanceWhenCollected < 0.0f) distanceWhenCollected = DistanceToRider(money);
            return;
        }
        attracted = attracted || money.move;
        // The millisecond of tolerance keeps rounding in the timer from making the switch to
        // flight look early.
        if (money.move && money.timer < MoneyMagnet::kWaitSeconds - 0.001f && money.rb->IsKinematic())
            physicalDuringWait = false;
        if (money.rb->IsKinematic() && distanceWhenFlying < 0.0f) distanceWhenFlying = DistanceToRider(money);
    });
    ASSERT_TRUE(attracted) << "the rider touched the zone";
    EXPECT_TRUE(physicalDuringWait) << "it waits half a second as a physical object";
    // The lane never comes closer than 6.5 units, so this collection can't happen in passing. In
    // the half second of waiting the rider covers another 6 units.
    EXPECT_GT(distanceWhenFlying, MoneyMagnet::kCollectDistance) << "the rider had driven on by then";
    ASSERT_GE(distanceWhenCollected, 0.0f) << "it followed the rider and was collected";
    EXPECT_LE(distanceWhenCollected, MoneyMagnet::kCollectDistance);
    EXPECT_EQ(Balance(), 5.0f) << "collected once";
    EXPECT_EQ(Audio().CountsOf("coin").requested, 1);
    EXPECT_FALSE(Listed(money));
}

TEST_F(MoneyMagnetTest, ARiderThatStopsWithinFiveUnitsCollectsInTheNextFrameWithoutWaiting) {
    MoneyMagnet& money = Drop(kBesideTheLane);
    PlaceRider({-12.0f, 0.0f, kLaneZ});
    StepSeconds(0.5f);
    PlaceRider(kBesideTheLane + glm::vec3(0.0f, -0.1f, 3.0f));
    // Three units away is well within reach. Four frames allow for the physics to notice the rider
    // but are far fewer than the 30 frames of the normal wait.
    for (int frame = 0; frame < 4 && !InPool(money); ++frame) Step();
    EXPECT_TRUE(InPool(money));
    EXPECT_EQ(Balance(), 5.0f);
}

TEST_F(MoneyMagnetTest, CollectingThreePickUpsPaysThreeTimesAndPlaysThreeCoins) {
    MoneyMagnet& a = Drop(kBesideTheLane);
    MoneyMagnet& b = Drop(kBesideTheLane + glm::vec3(4.0f, 0.0f, 1.0f));
    MoneyMagnet& c = Drop(kBesideTheLane + glm::vec3(8.0f, 0.0f, 0.5f));
    PlaceRider({-12.0f, 0.0f, kLaneZ});
    StepSeconds(0.5f);
    // 8 units per second for 3.5 s leads from x = -12 to x = 16, past all three. They lie 6.5, 5.5
    // and 6 units from the lane, so each has to fly to the rider.
    Drive(8.0f, 3.5f);
    EXPECT_TRUE(InPool(a) && InPool(b) && InPool(c));
    EXPECT_EQ(Balance(), 15.0f);
    EXPECT_EQ(SavedBalance(), 15.0f);
    EXPECT_EQ(Audio().CountsOf("coin").requested, 3);
    EXPECT_EQ(Audio().CountsOf("coin").started, 3);
}

TEST_F(MoneyMagnetTest, ACollectedPickUpGoesBackRestingAndSendsAnIcon) {
    MoneyMagnet& money = Drop(kBesideTheLane);
    PlaceRider({-12.0f, 0.0f, kLaneZ});
    StepSeconds(0.5f);
    PlaceRider(kBesideTheLane + glm::vec3(0.0f, -0.1f, 3.0f));
    for (int frame = 0; frame < 4 && !InPool(money); ++frame) Step();
    ASSERT_TRUE(InPool(money));
    EXPECT_FALSE(money.move);
    // A body left kinematic or a collider left disabled would keep the next user of this pooled
    // object from falling or being noticed.
    EXPECT_FALSE(money.rb->IsKinematic());
    for (const Collider* collider : money.cols) EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(VisibleFloatingImages(), 1) << "the icon is on its way to the balance";
}

// Five pick-ups collected in one frame with three floating images: three icons fly, each landing
// gives one pulse, and all five are paid.
TEST_F(MoneyMagnetTest, FiveCollectionsInOneFrameFlyAsManyIconsAsThereAreFloatingImages) {
    Display().floatingImages.resize(3);
    std::vector<MoneyMagnet*> money;
    money.reserve(5);
    for (int i = 0; i < 5; ++i)
        money.push_back(&Drop(kBesideTheLane + glm::vec3(0.6f * static_cast<float>(i), 0, 0)));
    PlaceRider({-12.0f, 0.0f, kLaneZ});
    StepSeconds(0.5f);
    // Placed over the middle of the row, the rider is at most about 3.2 units from either end, so
    // all five are in reach at once.
    PlaceRider(kBesideTheLane + glm::vec3(1.2f, -0.1f, 3.0f));
    int collectedInOneFrame = 0;
    // Ends at the first frame in which anything was collected; finding five then proves that they
    // went together and not one after another.
    for (int frame = 0; frame < 4 && collectedInOneFrame == 0; ++frame) {
        Step();
        collectedInOneFrame =
            static_cast<int>(std::ranges::count_if(money, [&](MoneyMagnet* m) { return InPool(*m); }));
    }
    ASSERT_EQ(collectedInOneFrame, 5);
    // Payment doesn't wait for the icons: the full 5 * 5 is there while three of them are still
    // flying.
    EXPECT_EQ(Balance(), 25.0f);
    EXPECT_EQ(VisibleFloatingImages(), 3);
    // Read after the collection, so the difference below counts just the pulses of the landings.
    const int pulses = haptics.PulseCount();
    StepSeconds(1.1f);
    EXPECT_EQ(VisibleFloatingImages(), 0);
    EXPECT_EQ(haptics.PulseCount() - pulses, 3);
}

TEST_F(MoneyMagnetTest, OnlyThePlayerTagCounts) {
    MoneyMagnet& money = Drop(kBesideTheLane);
    PlaceRider({-12.0f, 0.0f, kLaneZ});
    Rider().gameObject().SetTag("Untagged");
    // The rider and its trigger child are separate objects with their own tags, and either one
    // left tagged could still attract the money.
    Rider().Find("PlayerTrigger")->gameObject().SetTag("Untagged");
    StepSeconds(0.5f);
    Drive(12.0f, 2.0f);
    EXPECT_FALSE(money.move);
    EXPECT_FALSE(InPool(money));
    EXPECT_EQ(Balance(), 0.0f);
}

// With a limit of 3, two pick-ups lying and one collected leave room for a third: the
// collected one no longer counts, and clearing the level returns only those still lying.
TEST_F(MoneyMagnetTest, ACollectedPickUpLeavesTheLevelsListsForGood) {
    // SetUp has already started a game with a limit of 10, so it must be stopped before one with
    // the smaller limit can start.
    StopGame();
    ASSERT_TRUE(StartGame([](SettingsAssets& assets) {
        assets.gameSettings.moneyEarnByPizza = 5.0f;
        assets.gameSettings.moneyMaximumMoneyInScene = 3;
    }));
    MoneyMagnet& collected = Drop(kBesideTheLane);
    // This one and the third lie at least 15 units from the rider's path, well out of collecting
    // distance.
    MoneyMagnet& lying = Drop({-24.0f, 0.1f, 14.0f});
    PlaceRider({-12.0f, 0.0f, kLaneZ});
    StepSeconds(0.5f);
    Drive(12.0f, 1.5f);
    ASSERT_TRUE(InPool(collected));
    EXPECT_FALSE(Listed(collected));
    MoneyMagnet& third = Drop({24.0f, 0.1f, 14.0f});
    // Gives the level time to apply its limit. If the collected pick-up were still counted, there
    // would be three here and the limit would be reached.
    StepSeconds(0.5f);
    EXPECT_FALSE(InPool(lying)) << "two lying pick-ups stay under the limit";
    EXPECT_FALSE(InPool(third));
    EXPECT_EQ(Balance(), 5.0f);

    Level().ClearLevel();
    EXPECT_TRUE(InPool(lying) && InPool(third));
    // One entry exactly: returned a second time by ClearLevel, the same object could later be
    // handed out to two users.
    EXPECT_EQ(std::ranges::count(Pool().pooledObjects, collected.gameObject().GetComponent<OPrefabInfo>()),
              1);
}

TEST_F(MoneyMagnetTest, APickUpTakenBackMidFlightComesOutOfThePoolResting) {
    MoneyMagnet& money = Drop(kBesideTheLane);
    PlaceRider({-12.0f, 0.0f, kLaneZ});
    StepSeconds(0.5f);
    PlaceRider({0.0f, 0.0f, kLaneZ});
    StepUntilAttracted(money);
    ASSERT_TRUE(money.move);
    // Moved 17.5 units away after the zone was touched, the rider is out of reach, so the pick-up
    // goes through its wait and is still in the air after 0.6 s.
    PlaceRider({0.0f, 0.0f, 16.0f});
    StepSeconds(0.6f);
    ASSERT_TRUE(money.rb->IsKinematic()) << "flying";
    Level().ClearLevel();
    EXPECT_FALSE(money.move);
    EXPECT_FALSE(money.rb->IsKinematic());
    for (const Collider* collider : money.cols) EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(money.player, nullptr) << "its next use starts without a rider to fly to";
    // Clearing the level takes money back without paying for it.
    EXPECT_EQ(Balance(), 0.0f);
}

}  // namespace
