#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

int Count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// Index of the first entry, or -1.
int IndexOf(const std::vector<std::string>& log, const std::string& entry) {
    const auto found = std::find(log.begin(), log.end(), entry);
    return found == log.end() ? -1 : static_cast<int>(found - log.begin());
}

// One enter, then stays only, then one exit, and nothing else between the two objects.
void ExpectEnterStaysExit(const std::vector<std::string>& log, const std::string& receiver,
                          const std::string& other, int minStays) {
    std::vector<std::string> seen;
    for (const std::string& entry : log)
        if (entry.starts_with(receiver + " ") && entry.ends_with(" " + other)) seen.push_back(entry);
    ASSERT_GE(seen.size(), 2u) << receiver << " / " << other;
    EXPECT_EQ(seen.front(), receiver + " enter " + other);
    EXPECT_EQ(seen.back(), receiver + " exit " + other);
    const std::string stay = receiver + " stay " + other;
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], stay);
    EXPECT_GE(static_cast<int>(seen.size()) - 2, minStays);
}

struct Passer {
    const char* name;
    bool kinematic;
};
void PrintTo(const Passer& value, std::ostream* out) {
    *out << value.name;
}

class TriggerPassTest : public ::testing::TestWithParam<Passer> {};

// A body crossing a 2-unit zone at 5 units/s overlaps it for 3 units (its 1-unit width
// included): 0.6 s, 30 steps.
TEST_P(TriggerPassTest, ReportsEnterStaysExitToBothSides) {
    PhysicsTestScene t;
    t.Listen(t.StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true));
    GameObject& body = t.Ball("Body", {-4, 0, 0}, GetParam().kinematic);
    t.Listen(body);
    if (GetParam().kinematic)
        body.AddComponent<FixedMover>(glm::vec3(5, 0, 0));
    else
        body.GetComponent<RigidBody>()->SetVelocity({5, 0, 0});

    t.Steps(100);

    ExpectEnterStaysExit(t.log, "Zone", "Body", 27);
    ExpectEnterStaysExit(t.log, "Body", "Zone", 27);
    EXPECT_EQ(Count(t.log, "Zone stay Body"), Count(t.log, "Body stay Zone"));
    EXPECT_NEAR(Count(t.log, "Zone stay Body"), 29, 2);
    EXPECT_GT(body.transform().Position().x, 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, TriggerPassTest,
                         ::testing::Values(Passer{"Dynamic", false}, Passer{"Kinematic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChildPart {
    const char* name;
    bool childIsTrigger;
    float offset;  // of the child from the body's origin
};
void PrintTo(const ChildPart& value, std::ostream* out) {
    *out << value.name;
}

class ChildColliderTest : public ::testing::TestWithParam<ChildPart> {};

// The rider's tagged collider sits on a child of the object that carries the rigid body:
// the body's object hears the zone, and the zone hears the child collider.
TEST_P(ChildColliderTest, EventsReachTheBodyObjectAndNameTheChildCollider) {
    PhysicsTestScene t;
    TriggerLog& zone = t.Listen(t.StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true));
    GameObject& rider = t.Object("Rider", {-4, 0, 0});
    RigidBody& body = rider.AddComponent<RigidBody>(1.0f);
    body.SetUseGravity(false);
    TriggerLog& riderLog = t.Listen(rider);
    GameObject& child = t.Object("PlayerTag", {-4, GetParam().offset, 0}, &rider.transform());
    child.SetTag("Player");
    BoxCollider& tagCollider = child.AddComponent<BoxCollider>(glm::vec3(1.0f));
    tagCollider.SetTrigger(GetParam().childIsTrigger);
    t.Listen(child);
    body.SetVelocity({5, 0, 0});

    t.Steps(100);

    ExpectEnterStaysExit(t.log, "Zone", "PlayerTag", 27);
    ExpectEnterStaysExit(t.log, "Rider", "Zone", 27);
    ExpectEnterStaysExit(t.log, "PlayerTag", "Zone", 27);
    EXPECT_EQ(zone.lastOther, &tagCollider);
    EXPECT_TRUE(zone.lastOther->CompareTag("Player"));
    EXPECT_EQ(zone.lastOther->AttachedRigidbody(), &body);
    EXPECT_EQ(riderLog.lastOther, t.scene.Find("Zone")->GetComponent<Collider>());
}

INSTANTIATE_TEST_SUITE_P(Parts, ChildColliderTest,
                         ::testing::Values(ChildPart{"SolidPartAtOrigin", false, 0.0f},
                                           ChildPart{"SolidPartOffset", false, 0.3f},
                                           ChildPart{"TriggerRider", true, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerEventsTest, StaticCollidersNeverReport) {
    PhysicsTestScene t;
    t.Listen(t.StaticBox("ZoneA", {0, 0, 0}, {2, 2, 2}, true));
    t.Listen(t.StaticBox("ZoneB", {0.5f, 0, 0}, {2, 2, 2}, true));
    GameObject& wall = t.StaticBox("Wall", {0, 0.5f, 0}, {1, 1, 1});
    t.Listen(wall);
    t.Steps(5);
    wall.transform().SetPosition({0.2f, 0, 0.2f});  // moved by code into both zones
    t.Steps(5);
    EXPECT_TRUE(t.log.empty());
    EXPECT_EQ(t.world.TriggerPairCount(), 0u);
}

TEST(TriggerEventsTest, TriggerAgainstTriggerReportsWhenOneHasARigidBody) {
    PhysicsTestScene t;
    t.Listen(t.StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true));
    GameObject& sensor = t.Ball("Sensor", {0, 0, 0}, true);
    sensor.GetComponent<SphereCollider>()->SetTrigger(true);
    t.Listen(sensor);
    t.Steps(3);
    EXPECT_EQ(t.TakeLog(),
              (std::vector<std::string>{"Zone enter Sensor", "Sensor enter Zone", "Zone stay Sensor",
                                        "Sensor stay Zone", "Zone stay Sensor", "Sensor stay Zone"}));
}

TEST(TriggerEventsTest, StaysComeOncePerStepInCreationOrder) {
    PhysicsTestScene t;
    GameObject& zone = t.StaticBox("Zone", {0, 0, 0}, {6, 2, 2}, true);
    t.Ball("C", {2, 0, 0});
    t.Ball("A", {-2, 0, 0});
    t.Ball("B", {0, 0, 0});
    t.Listen(zone);
    t.Steps(2);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone enter C", "Zone enter A", "Zone enter B",
                                                     "Zone stay C", "Zone stay A", "Zone stay B"}));
}

// The area barrier: solid while locked, a pass-through trigger once bought.
TEST(TriggerEventsTest, BarrierToggledToTriggerLetsTheBodyThroughAndReportsEnter) {
    PhysicsTestScene t;
    GameObject& barrier = t.StaticBox("Barrier", {0, 0, 0}, {1, 4, 4});
    t.Listen(barrier);
    GameObject& rider = t.Ball("Rider", {-3, 0, 0});
    rider.AddComponent<VelocityDriver>(glm::vec3(4, 0, 0));
    t.Listen(rider);

    t.Steps(60);
    EXPECT_LT(rider.transform().Position().x, -0.9f);  // held at the barrier's face
    EXPECT_GT(rider.transform().Position().x, -1.1f);
    EXPECT_TRUE(t.log.empty());

    barrier.GetComponent<BoxCollider>()->SetTrigger(true);
    t.Steps(60);
    EXPECT_GT(rider.transform().Position().x, 3.0f);
    EXPECT_EQ(IndexOf(t.log, "Barrier enter Rider"), 0);
    ExpectEnterStaysExit(t.log, "Rider", "Barrier", 5);

    // Locked again: solid, and no longer a trigger pair.
    t.log.clear();
    barrier.GetComponent<BoxCollider>()->SetTrigger(false);
    rider.GetComponent<VelocityDriver>()->velocity = {-4, 0, 0};
    t.Steps(60);
    EXPECT_GT(rider.transform().Position().x, 0.9f);
    EXPECT_TRUE(t.log.empty());
}

TEST(TriggerEventsTest, SolidToggledToTriggerWhileOverlappingEntersAndBackExits) {
    PhysicsTestScene t;
    GameObject& zone = t.StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    t.Listen(zone);
    t.Ball("Body", {0, 0, 0}, true);
    t.Steps(2);
    t.log.clear();
    zone.GetComponent<BoxCollider>()->SetTrigger(false);  // a kinematic body and a solid: no pair
    t.Steps(2);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone exit Body"}));
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    t.Steps(1);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone enter Body"}));
}

TEST(TriggerEventsTest, DisablingAColliderReportsExitToBothSidesAtTheNextStep) {
    PhysicsTestScene t;
    GameObject& zone = t.StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    t.Listen(zone);
    t.Listen(t.Ball("Body", {0, 0, 0}));
    t.Steps(3);
    t.log.clear();

    zone.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(t.log.empty());
    t.Steps(1);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone exit Body", "Body exit Zone"}));
    t.Steps(3);
    EXPECT_TRUE(t.log.empty());

    zone.GetComponent<BoxCollider>()->SetEnabled(true);
    t.Steps(1);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone enter Body", "Body enter Zone"}));
}

TEST(TriggerEventsTest, DeactivatingOrDestroyingAnObjectReportsExitOnlyToTheOtherSide) {
    PhysicsTestScene t;
    t.Listen(t.StaticBox("Zone", {0, 0, 0}, {4, 2, 2}, true));
    GameObject& pooled = t.Ball("Pooled", {-1, 0, 0});
    GameObject& doomed = t.Ball("Doomed", {1, 0, 0});
    TriggerLog& pooledLog = t.Listen(pooled);
    t.Listen(doomed);
    t.Steps(2);
    t.log.clear();

    pooled.SetActive(false);
    t.scene.Destroy(doomed);
    t.scene.Frame(0.001f);  // no step in this frame: the doomed ball is freed at its end
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone exit Doomed"}));
    t.Steps(3);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone exit Pooled"}));
    EXPECT_FALSE(pooledLog.calledWhileInactive);
    EXPECT_EQ(pooledLog.exits, 0);
}

// A pick-up returned to the pool and taken again in the same frame is a new life: the zone
// hears the old one leave and the new one come; the pick-up hears only its new enter.
TEST(TriggerEventsTest, ObjectReusedBeforeTheNextStepStartsAFreshPair) {
    PhysicsTestScene t;
    t.Listen(t.StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true));
    GameObject& pickUp = t.Ball("PickUp", {0, 0, 0});
    t.Listen(pickUp);
    t.Steps(2);
    t.log.clear();

    pickUp.SetActive(false);
    pickUp.SetActive(true);
    t.Steps(1);
    EXPECT_EQ(t.TakeLog(),
              (std::vector<std::string>{"Zone exit PickUp", "Zone enter PickUp", "PickUp enter Zone"}));
}

// Handlers return objects to the pool, switch colliders, add components and spawn objects
// while the step's events go out: nothing crashes, nobody inactive hears anything, and the
// pairs that remain keep their sequence.
TEST(TriggerEventsTest, HandlersMayChangeTheSceneWhileEventsAreDelivered) {
    PhysicsTestScene t;
    GameObject& zone = t.StaticBox("Zone", {0, 0, 0}, {8, 2, 2}, true);
    TriggerLog& zoneLog = t.Listen(zone);
    GameObject& keeper = t.Ball("Keeper", {-3, 0, 0});
    GameObject& victimB = t.Ball("VictimB", {-1, 0, 0});
    GameObject& victimC = t.Ball("VictimC", {1, 0, 0});
    GameObject& selfPooling = t.Ball("SelfPooling", {3, 0, 0});
    GameObject& switchedOff = t.Ball("SwitchedOff", {-2, 0, 0});
    GameObject& toggled = t.Ball("Toggled", {2, 0, 0});
    std::vector<TriggerLog*> logs = {&t.Listen(keeper),      &t.Listen(victimB),     &t.Listen(victimC),
                                     &t.Listen(selfPooling), &t.Listen(switchedOff), &t.Listen(toggled)};
    bool spawned = false;
    zoneLog.onEvent = [&](const char* phase, Collider& other) {
        if (std::string(phase) != "enter") return;
        if (&other.gameObject() == &keeper) {
            victimB.SetActive(false);  // all later in this step's list
            victimC.SetActive(false);
            switchedOff.GetComponent<Collider>()->SetEnabled(false);
            toggled.GetComponent<Collider>()->SetTrigger(true);  // still a pair: trigger meets trigger
            zone.AddComponent<FixedMover>(glm::vec3(0.0f));
        }
        if (!spawned) {
            spawned = true;
            t.Listen(t.Ball("Spawned", {0, 0, 0}));  // joins at the next step
        }
    };
    logs[3]->onEvent = [&](const char* phase, Collider&) {
        if (std::string(phase) == "enter") selfPooling.SetActive(false);
    };

    t.Steps(1);
    // The victims and the switched-off collider were still to come: they stay silent.
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone enter Keeper", "Keeper enter Zone",
                                                     "Zone enter SelfPooling", "SelfPooling enter Zone",
                                                     "Zone enter Toggled", "Toggled enter Zone"}));
    t.Steps(1);
    EXPECT_EQ(t.TakeLog(),
              (std::vector<std::string>{"Zone exit SelfPooling", "Zone stay Keeper", "Keeper stay Zone",
                                        "Zone stay Toggled", "Toggled stay Zone", "Zone enter Spawned",
                                        "Spawned enter Zone"}));
    for (const TriggerLog* log : logs) EXPECT_FALSE(log->calledWhileInactive);
    EXPECT_FALSE(zoneLog.calledWhileInactive);
}

// Handlers may take components off their own object while its events go out: the handlers
// still listed after the caller hear the event once each, and one taken off before its turn
// is not called.
TEST(TriggerEventsTest, HandlersMayRemoveComponentsOfTheirObjectDuringItsEvent) {
    PhysicsTestScene t;
    GameObject& zone = t.StaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
    TriggerLog& first = t.Listen(zone);
    FixedMover& filler = zone.AddComponent<FixedMover>(glm::vec3(0.0f));
    TriggerLog& second = t.Listen(zone);
    TriggerLog& third = t.Listen(zone);
    t.Ball("Ball", {0, 0, 0});
    // Counted here: a removed handler is gone, its own counts with it.
    std::vector<int> heard(3, 0);
    first.onEvent = [&](const char*, Collider&) {
        heard[0] = first.stays;
        if (first.stays == 1) zone.RemoveComponent(filler);  // listed between the handlers
        if (first.stays == 2) zone.RemoveComponent(second);
    };
    second.onEvent = [&](const char*, Collider&) { heard[1] = second.stays; };
    third.onEvent = [&](const char*, Collider&) {
        heard[2] = third.stays;
        if (third.stays == 3) zone.RemoveComponent(first);  // the list ends before the caller now
    };

    t.Steps(1);
    EXPECT_EQ(std::vector<int>({first.enters, second.enters, third.enters}), std::vector<int>({1, 1, 1}));
    t.Steps(1);
    EXPECT_EQ(heard, std::vector<int>({1, 1, 1}));
    t.Steps(1);
    EXPECT_EQ(heard, std::vector<int>({2, 1, 2}));
    t.Steps(1);
    EXPECT_EQ(heard, std::vector<int>({3, 1, 3}));
    t.Steps(1);
    EXPECT_EQ(heard, std::vector<int>({3, 1, 4}));
}

TEST(TriggerEventsTest, ZoneMovedByCodeOntoASleepingBodyReportsIt) {
    PhysicsTestScene t;
    t.StaticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& coin = t.Ball("Coin", {5, 0.5f, 0}, false, true);
    t.Steps(200);
    ASSERT_TRUE(coin.GetComponent<RigidBody>()->IsSleeping());

    GameObject& zone = t.StaticBox("Zone", {-5, 1, 0}, {2, 2, 2}, true);
    t.Listen(zone);
    t.Steps(2);
    EXPECT_TRUE(t.log.empty());
    zone.transform().SetPosition({5, 1, 0});
    t.Steps(3);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone enter Coin", "Zone stay Coin", "Zone stay Coin"}));
    zone.transform().SetPosition({-5, 1, 0});
    t.Steps(2);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone exit Coin"}));
    EXPECT_TRUE(coin.GetComponent<RigidBody>()->IsSleeping());
}

// Neither side of the pair is tested again while both sleep, yet the overlap holds: the
// stays go on every step until the body wakes and leaves.
TEST(TriggerEventsTest, BodyAsleepInAZoneKeepsStayingUntilItLeaves) {
    PhysicsTestScene t;
    t.StaticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& zone = t.StaticBox("Zone", {0, 1, 0}, {4, 2, 4}, true);
    t.Listen(zone);
    GameObject& coin = t.Ball("Coin", {0, 0.6f, 0}, false, true);
    t.Steps(200);
    ASSERT_TRUE(coin.GetComponent<RigidBody>()->IsSleeping());
    t.TakeLog();

    t.Steps(5);
    EXPECT_EQ(t.TakeLog(), std::vector<std::string>(5, "Zone stay Coin"));
    coin.transform().SetPosition({10, 0.5f, 0});
    t.Steps(2);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone exit Coin"}));
}

// Overlaps that no handler hears of are not tracked, so a handler that comes later starts
// the pair afresh instead of missing its enter.
TEST(TriggerEventsTest, HandlerAddedWhileOverlappingGetsEnterThenStays) {
    PhysicsTestScene t;
    t.StaticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    t.StaticBox("Zone", {0, 1, 0}, {4, 2, 4}, true);
    GameObject& coin = t.Ball("Coin", {0, 0.6f, 0}, false, true);
    t.Steps(200);
    ASSERT_TRUE(coin.GetComponent<RigidBody>()->IsSleeping());

    t.Listen(coin);
    t.Steps(3);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Coin enter Zone", "Coin stay Zone", "Coin stay Zone"}));
}

TEST(TriggerEventsTest, ColliderSizesFollowTheLossyScale) {
    PhysicsTestScene t;
    GameObject& parent = t.Object("Area", {0, 0, 0});
    parent.transform().SetLocalScale({2, 1, 1});
    GameObject& zone = t.Object("Zone", {0, 0, 0}, &parent.transform());
    zone.transform().SetLocalScale({2, 1, 1});
    zone.AddComponent<BoxCollider>(glm::vec3(1.0f)).SetTrigger(true);  // 4 units along x
    t.Listen(zone);
    t.Ball("Body", {2.3f, 0, 0}, true);  // reaches in to x = 1.8
    t.Steps(1);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone enter Body"}));
    parent.transform().SetLocalScale({1, 1, 1});  // a scale tween shrinks the zone to 2 units
    t.Steps(2);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone exit Body"}));
}

TEST(TriggerEventsTest, LayersKeptApartNeitherTouchNorReport) {
    PhysicsTestScene t;
    constexpr int kMoney = 9;
    constexpr int kPlayer = 8;
    t.world.SetLayerCollision(kMoney, 0, false);
    GameObject& ground = t.StaticBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& zone = t.StaticBox("Zone", {0, 1, 0}, {2, 2, 2}, true);
    t.Listen(zone);
    GameObject& coin = t.Object("Coin", {0, 1, 0});
    coin.SetLayer(kMoney);
    coin.AddComponent<SphereCollider>(0.5f);
    coin.AddComponent<RigidBody>(1.0f);
    t.Steps(50);
    EXPECT_TRUE(t.log.empty());
    EXPECT_LT(coin.transform().Position().y, -1.0f);  // fell through the ground
    (void)ground;

    zone.SetLayer(kPlayer);
    zone.GetComponent<BoxCollider>()->SetEnabled(false);  // the layer is read on entry
    zone.GetComponent<BoxCollider>()->SetEnabled(true);
    coin.transform().SetPosition({0, 1, 0});
    coin.GetComponent<RigidBody>()->SetUseGravity(false);
    t.Steps(1);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone enter Coin"}));
    t.world.SetLayerCollision(kMoney, kPlayer, false);
    t.Steps(2);
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone exit Coin"}));
    EXPECT_FALSE(t.world.LayersCollide(kPlayer, kMoney));
    EXPECT_THROW(t.world.SetLayerCollision(32, 0, false), std::out_of_range);
}

}  // namespace
