#include "game/player/MoneyMagnet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../economy/EconomyTestGame.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PrefabIds.h"

namespace {

using economy_test::EconomyTestGame;

// Wider than the collection distance, so that a rider can touch the zone and still be too far
// away to collect at once.
constexpr float kZoneRadius = 8.0f;

// The town's parts these tests need: ground, a money template in the pool and a rider whose
// "Player" collider sits on a child, moved by the test like a kinematic vehicle.
struct MoneyMagnetTest : ::testing::Test {
    EconomyTestGame game;
    GameObject* rider = nullptr;

    void SetUp() override {
        game.templates.Register("MoneyPickup", [](Scene& scene, Transform& parent) -> GameObject& {
            GameObject& money = CreatePrefabRoot(scene, parent, PrefabIds::MoneyPickup, "MoneyPickup");
            money.AddComponent<BoxCollider>(glm::vec3(0.8f, 0.14f, 0.8f));
            money.AddComponent<SphereCollider>(kZoneRadius).SetTrigger(true);
            money.AddComponent<RigidBody>(1.0f);
            money.AddComponent<MoneyMagnet>();
            return money;
        });
        game.prefabData.PrefabDataList.push_back({PrefabIds::MoneyPickup, "MoneyPickup", 4});
        game.settings.moneyMaximumMoneyInScene = 10;
        game.Start();

        GameObject& ground = game.scene.CreateObject("Ground");
        ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<BoxCollider>(glm::vec3(400.0f, 1.0f, 400.0f));

        rider = &game.scene.CreateObject("Rider");
        rider->AddComponent<RigidBody>(1.0f).SetKinematic(true);
        GameObject& body = game.scene.CreateObject("Body", &rider->transform());
        body.SetTag("Player");
        body.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        body.AddComponent<BoxCollider>(glm::vec3(0.8f, 1.0f, 1.6f));
        PlaceRider({-100.0f, 0.0f, 0.0f});
    }

    void PlaceRider(glm::vec3 position) { rider->transform().SetPosition(position); }

    // A pick-up as a payer leaves it: in the level, active, listed twice.
    MoneyMagnet& Drop(glm::vec3 position) {
        OPrefabInfo& info = game.Pool().GetFromPool(PrefabIds::MoneyPickup);
        info.transform().SetParent(&game.level->transform());
        info.transform().SetPosition(position);
        info.gameObject().SetActive(true);
        game.Level().CurrentObjects().push_back(&info.transform());
        game.Level().currentMoneys.push_back(&info);
        return *info.gameObject().GetComponent<MoneyMagnet>();
    }

    // Moves the rider along +x at `speed` for `seconds`, one frame at a time.
    template <class EachFrame>
    void Drive(float speed, float seconds, EachFrame&& eachFrame) {
        for (float t = 0.0f; t < seconds; t += EconomyTestGame::kFrame) {
            PlaceRider(rider->transform().Position() + glm::vec3(speed * EconomyTestGame::kFrame, 0, 0));
            game.Step();
            eachFrame();
        }
    }
    void Drive(float speed, float seconds) {
        Drive(speed, seconds, [] {});
    }

    bool InPool(const MoneyMagnet& money) const {
        return game.Pool().IsPooled(*money.gameObject().GetComponent<OPrefabInfo>());
    }
    bool Listed(const MoneyMagnet& money) const {
        const auto& objects = game.Level().currentObjects;
        const auto& moneys = game.Level().currentMoneys;
        return std::ranges::count(objects, &money.transform()) +
                   std::ranges::count(moneys, money.gameObject().GetComponent<OPrefabInfo>()) >
               0;
    }
    float DistanceToRider(const MoneyMagnet& money) const {
        return glm::distance(money.transform().Position(), rider->transform().Position());
    }
};

TEST_F(MoneyMagnetTest, ARiderThatPassesAndDrivesOnIsFollowedAndCollectsOnceWithinFiveUnits) {
    MoneyMagnet& money = Drop({0.0f, 0.1f, 0.0f});
    game.Run(1.0f);  // it settles on the ground
    PlaceRider({-12.0f, 0.0f, 6.5f});

    // Past the edge of the zone, never nearer than 6.5 units, and on at 12 units a second.
    bool attracted = false;
    bool physicalDuringWait = true;
    float distanceWhenFlying = -1.0f;
    float distanceWhenCollected = -1.0f;
    Drive(12.0f, 3.0f, [&] {
        if (InPool(money)) {
            if (distanceWhenCollected < 0.0f) distanceWhenCollected = DistanceToRider(money);
            return;
        }
        attracted = attracted || money.move;
        if (money.move && money.timer < MoneyMagnet::kWaitSeconds - 0.001f && money.rb->IsKinematic())
            physicalDuringWait = false;
        if (money.rb->IsKinematic() && distanceWhenFlying < 0.0f) distanceWhenFlying = DistanceToRider(money);
    });
    ASSERT_TRUE(attracted) << "the rider touched the zone";
    EXPECT_TRUE(physicalDuringWait) << "it waits half a second as a physical object";
    EXPECT_GT(distanceWhenFlying, MoneyMagnet::kCollectDistance) << "the rider had driven on by then";
    ASSERT_GE(distanceWhenCollected, 0.0f) << "it followed the rider and was collected";
    EXPECT_LE(distanceWhenCollected, MoneyMagnet::kCollectDistance);
    Drive(12.0f, 1.0f);
    EXPECT_EQ(game.Balance(), 5.0f) << "collected once";
    EXPECT_EQ(game.Audio().CountsOf("coin").requested, 1);
    EXPECT_FALSE(Listed(money));
}

TEST_F(MoneyMagnetTest, ARiderThatStopsOnItCollectsItInTheNextFrameWithoutWaiting) {
    MoneyMagnet& money = Drop({0.0f, 0.1f, 0.0f});
    game.Run(0.5f);
    PlaceRider({0.5f, 0.0f, 0.0f});
    for (int frame = 0; frame < 4 && !InPool(money); ++frame) game.Step();
    EXPECT_TRUE(InPool(money));
    EXPECT_EQ(game.Balance(), 5.0f);
}

TEST_F(MoneyMagnetTest, CollectingThreePickUpsPaysThreeTimesAndPlaysThreeCoins) {
    MoneyMagnet& a = Drop({0.0f, 0.1f, 0.0f});
    MoneyMagnet& b = Drop({4.0f, 0.1f, 1.0f});
    MoneyMagnet& c = Drop({8.0f, 0.1f, -1.0f});
    game.Run(0.5f);
    PlaceRider({-5.0f, 0.0f, 0.0f});
    Drive(8.0f, 4.0f);
    EXPECT_TRUE(InPool(a) && InPool(b) && InPool(c));
    EXPECT_EQ(game.Balance(), 3.0f * game.settings.moneyEarnByPizza);
    EXPECT_EQ(game.Audio().CountsOf("coin").requested, 3);
    EXPECT_EQ(game.Audio().CountsOf("coin").started, 3);
    EXPECT_EQ(game.preferences.GetFloat("MoneyAmount", -1.0f), 15.0f);
}

TEST_F(MoneyMagnetTest, ACollectedPickUpComesBackRestingAndSendsAnIcon) {
    MoneyMagnet& money = Drop({0.0f, 0.1f, 0.0f});
    game.Run(0.5f);
    PlaceRider({-3.0f, 0.0f, 0.0f});
    for (int frame = 0; frame < 4 && !InPool(money); ++frame) game.Step();
    ASSERT_TRUE(InPool(money));
    EXPECT_FALSE(money.move);
    EXPECT_FALSE(money.rb->IsKinematic());
    for (const Collider* collider : money.cols) EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(money.cols.size(), 2u);
    const auto& floating = game.display->floatingImages;
    EXPECT_EQ(std::ranges::count_if(floating, [](Image* i) { return i->gameObject().ActiveSelf(); }), 1)
        << "the icon is still on its way";
}

TEST_F(MoneyMagnetTest, OnlyThePlayerTagCounts) {
    MoneyMagnet& money = Drop({0.0f, 0.1f, 0.0f});
    rider->transform().GetChild(0)->gameObject().SetTag("Untagged");
    game.Run(0.5f);
    PlaceRider({-3.0f, 0.0f, 0.0f});
    Drive(6.0f, 1.0f);
    EXPECT_FALSE(money.move);
    EXPECT_FALSE(InPool(money));
    EXPECT_EQ(game.Balance(), 0.0f);
}

// With a limit of 3, two pick-ups lying and one collected leave room for a third: the
// collected one no longer counts, and clearing the level returns only those still lying.
TEST_F(MoneyMagnetTest, ACollectedPickUpLeavesTheLevelsListsForGood) {
    game.settings.moneyMaximumMoneyInScene = 3;
    MoneyMagnet& collected = Drop({0.0f, 0.1f, 0.0f});
    MoneyMagnet& lying = Drop({0.0f, 0.1f, 40.0f});
    game.Run(0.5f);
    PlaceRider({-3.0f, 0.0f, 0.0f});
    Drive(12.0f, 1.0f);
    ASSERT_TRUE(InPool(collected));
    EXPECT_FALSE(Listed(collected));
    MoneyMagnet& third = Drop({0.0f, 0.1f, -40.0f});
    game.Run(0.5f);
    EXPECT_FALSE(InPool(lying)) << "two lying pick-ups stay under the limit";
    EXPECT_FALSE(InPool(third));
    EXPECT_EQ(game.Balance(), 5.0f);

    game.Level().ClearLevel();
    EXPECT_TRUE(InPool(lying) && InPool(third));
    EXPECT_EQ(
        std::ranges::count(game.Pool().pooledObjects, collected.gameObject().GetComponent<OPrefabInfo>()), 1);
}

TEST_F(MoneyMagnetTest, APickUpTakenBackMidFlightComesOutOfThePoolResting) {
    MoneyMagnet& money = Drop({0.0f, 0.1f, 0.0f});
    game.Run(0.5f);
    PlaceRider({0.0f, 0.0f, 7.0f});
    game.Step();
    game.Step();
    ASSERT_TRUE(money.move);
    PlaceRider({0.0f, 0.0f, 60.0f});
    game.Run(0.6f);
    ASSERT_TRUE(money.move);
    ASSERT_TRUE(money.rb->IsKinematic()) << "flying";
    game.Level().ClearLevel();
    EXPECT_FALSE(money.move);
    EXPECT_FALSE(money.rb->IsKinematic());
    for (const Collider* collider : money.cols) EXPECT_TRUE(collider->Enabled());

    MoneyMagnet* again = nullptr;
    while (again != &money) again = &Drop({0.0f, 0.1f, 0.0f});  // oldest idle copy first
    game.Run(1.0f);
    EXPECT_FALSE(InPool(money)) << "no rider is near: it stays on the ground";
    EXPECT_EQ(game.Balance(), 0.0f);
}

}  // namespace
