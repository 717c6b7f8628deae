#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameLayers.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/economy/MoneyBurst.h"
#include "tests/game/GameFixture.h"

namespace {

// Far from the town, so the pick-ups fly free of anything to land on.
constexpr glm::vec3 kPayer{200, 50, 200};
constexpr float kStep = 0.02f;
constexpr float kGravity = 9.81f;

}  // namespace

class MoneyBurstTest : public GameFixture {
  protected:
    void SetUp() override { ASSERT_TRUE(StartGame()); }

    std::vector<OPrefabInfo*> Burst(int count) {
        const std::size_t before = Level().currentMoneys.size();
        MoneyBurst::Pay(kPayer, count);
        return {Level().currentMoneys.begin() + static_cast<std::ptrdiff_t>(before),
                Level().currentMoneys.end()};
    }
    static RigidBody& Body(OPrefabInfo& money) { return *money.gameObject().GetComponent<RigidBody>(); }
    // Steps frames until the pick-up's body has moved through one physics step.
    void StepOnePhysicsStep(OPrefabInfo& money) {
        for (int frame = 0; frame < 3 && Body(money).Velocity() == glm::vec3(0); ++frame) Step();
    }
};

TEST_F(MoneyBurstTest, PickUpsComeFromThePoolIntoTheLevelAroundThePayer) {
    const std::vector<OPrefabInfo*> money = Burst(3);
    ASSERT_EQ(money.size(), 3u);
    for (OPrefabInfo* pickUp : money) {
        EXPECT_EQ(pickUp->prefabID, 3);
        EXPECT_FALSE(Pool().IsPooled(*pickUp));
        EXPECT_TRUE(pickUp->gameObject().ActiveInHierarchy());
        EXPECT_EQ(pickUp->transform().Parent(), Level().LevelParent());
        EXPECT_EQ(std::ranges::count(Level().CurrentObjects(), &pickUp->transform()), 1);
        EXPECT_LE(glm::distance(pickUp->transform().Position(), kPayer + glm::vec3(0, 2, 0)), 3.0f + 1e-4f);
    }
    EXPECT_NE(money[0]->transform().Position(), money[1]->transform().Position());
}

TEST_F(MoneyBurstTest, NothingIsPaidForNoPizza) {
    const std::size_t objects = Level().CurrentObjects().size();
    EXPECT_TRUE(Burst(0).empty());
    EXPECT_EQ(Level().CurrentObjects().size(), objects);
}

TEST_F(MoneyBurstTest, ThePushIsAForceForOneStepAndTheSpinAnImpulseOnEveryAxis) {
    OPrefabInfo& money = *Burst(1).front();
    StepOnePhysicsStep(money);
    const glm::vec3 v1 = Body(money).Velocity();
    // 500 over one 0.02 s step on a body of mass 1, less that step's gravity; an impulse of 500
    // would be fifty times as fast.
    EXPECT_NEAR(v1.y, 500.0f * kStep / Body(money).Mass() - kGravity * kStep, 0.05f);
    const glm::vec3 spin = Body(money).AngularVelocity();
    EXPECT_GT(spin.x, 0.0f);
    EXPECT_GT(spin.y, 0.0f);
    EXPECT_GT(spin.z, 0.0f);

    // Only gravity acts from the second step on.
    const float y1 = v1.y;
    for (int frame = 0; frame < 3 && Body(money).Velocity().y == y1; ++frame) Step();
    EXPECT_NEAR(Body(money).Velocity().y, y1 - kGravity * kStep, 0.05f);
}

TEST_F(MoneyBurstTest, APickUpHasASolidColliderATriggerZoneAndADynamicBody) {
    OPrefabInfo& money = *Burst(1).front();
    std::vector<Collider*> colliders;
    money.gameObject().GetComponentsInChildren<Collider>(colliders);
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_EQ(std::ranges::count_if(colliders, [](const Collider* c) { return c->IsTrigger(); }), 1);
    // The zone meets the rider's layer only, so loose coins never pair with each other or the town.
    const auto zone = std::ranges::find_if(colliders, [](const Collider* c) { return c->IsTrigger(); });
    EXPECT_EQ((*zone)->Layer(), GameLayers::Money);
    EXPECT_FALSE(Body(money).IsKinematic());
}

// Couriers and picnic guests walk through the money lying where it was paid; kicked about by
// them, a heap of coins would never come to rest.
TEST_F(MoneyBurstTest, WalkersPassThroughMoneyLyingOnTheGround) {
    for (const int walker : {PrefabIds::PicnicCustomerA, PrefabIds::Courier}) {
        SCOPED_TRACE(walker);
        GameObject& ground = GetScene().CreateObject("Ground", Level().LevelParent());
        ground.transform().SetPosition(kPayer - glm::vec3(0, 3, 0));
        ground.AddComponent<BoxCollider>(glm::vec3(20, 1, 20));
        OPrefabInfo& money = *Burst(1).front();
        StepSeconds(5);
        const glm::vec3 resting = money.transform().Position();
        ASSERT_LT(resting.y, kPayer.y - 2.0f) << "the pick-up lies on the ground";

        OPrefabInfo& person = Pool().GetFromPool(walker);
        person.gameObject().SetActive(true);
        person.transform().SetParent(Level().LevelParent());
        const glm::vec3 from = glm::vec3(resting.x - 3, kPayer.y - 2.5f, resting.z);
        for (int frame = 0; frame <= 120; ++frame) {
            person.transform().SetPosition(from + glm::vec3(0.05f * frame, 0, 0));
            Step();
        }
        EXPECT_LT(glm::distance(money.transform().Position(), resting), 1e-3f);
        person.gameObject().SetActive(false);
        GetScene().Destroy(ground);
        Step();
    }
}
