/*
 * Checks how a rigid body answers pushes, gravity, drag, friction, teleports and changes of state,
 * by running small scenes for an exact number of physics steps. The tests share no scene: they set
 * a body up, call Steps, and compare its velocity or position with a value worked out by hand or
 * with a second run. A push takes effect only inside the next step, so the order of pushing,
 * stepping and reading matters.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <ostream>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

// One physics step is 0.02 s, so 50 steps make a second; the expected values below are built from
// it.
constexpr float kStep = Time::kFixedDeltaTime;

// One row per force mode and mass. Force gives 500 * 0.02 / mass, which is 10, 5 and 20 for masses
// 1, 2 and 0.5; Impulse divides by the mass but not by time, 500 / 2 = 250; Acceleration ignores
// the mass, 10; VelocityChange ignores both, 500.
struct Push {
    const char* name;
    float mass;
    ForceMode mode;
    float expectedDeltaV;  // for 500 along +y
};
// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const Push& value, std::ostream* out) {
    *out << value.name;
}

class PushTest : public ::testing::TestWithParam<Push> {};

// The money burst pushes with 500 along +y as a force over one step, not as an impulse.
TEST_P(PushTest, ChangesVelocityByTheModesRule) {
    PhysicsTestScene t;
    // Ball leaves gravity off, so the push is the only thing that can change the velocity.
    GameObject& coin = t.Ball("Coin", {0, 10, 0});
    RigidBody& body = *coin.GetComponent<RigidBody>();
    body.SetMass(GetParam().mass);
    t.Steps(1);
    body.AddForce({0, 500, 0}, GetParam().mode);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));  // acts at the step
    t.Steps(1);
    EXPECT_NEAR(body.Velocity().y, GetParam().expectedDeltaV, 1e-3f);
    t.Steps(1);
    EXPECT_NEAR(body.Velocity().y, GetParam().expectedDeltaV, 1e-3f);  // only for one step
    // The new speed already moves the body in the step that applies the push, hence two steps of
    // travel: with 10 units/s the coin ends at 10 + 2 * 0.02 * 10 = 10.4.
    EXPECT_NEAR(coin.transform().Position().y, 10.0f + 2.0f * kStep * GetParam().expectedDeltaV, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PushTest,
    ::testing::Values(Push{"ForceOnOne", 1.0f, ForceMode::Force, 500.0f * kStep},
                      Push{"ForceOnTwo", 2.0f, ForceMode::Force, 500.0f * kStep / 2.0f},
                      Push{"ForceOnHalf", 0.5f, ForceMode::Force, 500.0f * kStep / 0.5f},
                      Push{"ImpulseOnTwo", 2.0f, ForceMode::Impulse, 250.0f},
                      Push{"AccelerationOnTwo", 2.0f, ForceMode::Acceleration, 500.0f * kStep},
                      Push{"VelocityChangeOnTwo", 2.0f, ForceMode::VelocityChange, 500.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RigidBodyTest, GravityPullsOnlyBodiesThatUseIt) {
    PhysicsTestScene t;
    RigidBody& falling = *t.Ball("Falling", {0, 10, 0}, false, true).GetComponent<RigidBody>();
    RigidBody& floating = *t.Ball("Floating", {5, 10, 0}).GetComponent<RigidBody>();
    t.Steps(10);
    // Ten steps add 9.81 * 0.02 each, about -1.96 in all.
    EXPECT_NEAR(falling.Velocity().y, -9.81f * 10 * kStep, 1e-3f);
    EXPECT_EQ(floating.Velocity(), glm::vec3(0.0f));
}

TEST(RigidBodyTest, DragTakesItsShareOffEachStep) {
    PhysicsTestScene t;
    RigidBody& body = *t.Ball("Body", {0, 0, 0}).GetComponent<RigidBody>();
    body.SetDrag(5.0f);
    t.Steps(1);
    body.SetVelocity({10, 0, 0});
    t.Steps(3);
    // Drag divides the speed by 1 + drag * step, here 1.1, once per step: 10 / 1.1^3 is about
    // 7.51. Multiplying by 1 - 0.1 instead would give 7.29 and fail.
    EXPECT_NEAR(body.Velocity().x, 10.0f / std::pow(1.0f + 5.0f * kStep, 3.0f), 1e-3f);
}

struct Throw {
    const char* name;
    bool sphere;
};
void PrintTo(const Throw& value, std::ostream* out) {
    *out << value.name;
}

class ThrowTest : public ::testing::TestWithParam<Throw> {};

// A money pick-up: pushed up with 500, spun by a torque impulse, it falls back, bounces and
// settles on the ground.
TEST_P(ThrowTest, ThrownPickUpFallsBouncesAndComesToRest) {
    PhysicsTestScene t;
    t.StaticBox("Ground", {0, -0.5f, 0}, {60, 1, 60});
    GameObject& coin = t.Object("Coin", {0, 2, 0});
    if (GetParam().sphere)
        coin.AddComponent<SphereCollider>(0.25f).SetMaterial({0.6f, 0.4f});
    else
        coin.AddComponent<BoxCollider>(glm::vec3(0.5f, 0.2f, 0.5f)).SetMaterial({0.6f, 0.4f});
    RigidBody& body = coin.AddComponent<RigidBody>(1.0f);
    body.SetAngularDrag(1.0f);
    body.AddTorque({1, 3, 5}, ForceMode::Impulse);
    body.AddForce({0, 500, 0});

    float highest = 0.0f;
    int bounces = 0;
    float lastVy = 0.0f;
    // Runs until the body sleeps, with 1000 steps (20 s) as the limit, so a body that never
    // settles fails the sleep check below instead of hanging the test.
    for (int step = 0; step < 1000 && !body.IsSleeping(); ++step) {
        t.Steps(1);
        highest = std::max(highest, coin.transform().Position().y);
        const float vy = body.Velocity().y;
        // A bounce is a turn from falling to rising within a single step. The two thresholds keep
        // the small jitter of a body coming to rest from counting.
        if (lastVy < -1.0f && vy > 0.5f) ++bounces;
        lastVy = vy;
    }
    EXPECT_GT(highest, 6.0f);  // 10 units/s up: about 5 units above the start
    EXPECT_GE(bounces, 1);
    EXPECT_TRUE(body.IsSleeping());
    // The sphere rests at its radius; the box is 0.2 thick and must end lying on a broad face, so
    // its centre is at half of that. A box left on its edge would be at 0.25.
    const float restingHeight = GetParam().sphere ? 0.25f : 0.1f;
    EXPECT_NEAR(coin.transform().Position().y, restingHeight, 0.03f);
    EXPECT_LT(glm::length(body.Velocity()), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ThrowTest, ::testing::Values(Throw{"Box", false}, Throw{"Sphere", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rider: a capsule steered by velocity with its rotation frozen on x and z slides
// along a building's wall instead of stopping or climbing it.
TEST(RigidBodyTest, SteeredCapsuleSlidesAlongAWall) {
    PhysicsTestScene t;
    t.StaticBox("Ground", {0, -0.5f, 0}, {60, 1, 60});
    t.StaticBox("Building", {2.5f, 2, 0}, {1, 4, 40});
    GameObject& rider = t.Object("Rider", {0, 1, -10});
    rider.AddComponent<CapsuleCollider>(0.5f, 2.0f);
    RigidBody& body = rider.AddComponent<RigidBody>(1.0f);
    body.SetConstraints(RigidBodyConstraints::FreezeRotationX | RigidBodyConstraints::FreezeRotationZ);
    // The slight downward speed holds the capsule on the ground. The driver sets the velocity
    // again in every tick, so what the wall takes off x is asked for anew each time.
    rider.AddComponent<VelocityDriver>(glm::vec3(4, -0.5f, 4));  // into the wall at 45 degrees

    t.Steps(150);  // 3 s

    const glm::vec3 p = rider.transform().Position();
    // The wall's near face is at 2.5 - 0.5 = 2, and the capsule's radius of 0.5 keeps its centre
    // at 1.5.
    EXPECT_NEAR(p.x, 1.5f, 0.1f);                        // touching the wall, not through it
    // Unhindered, z would reach -10 + 4 * 3 = 2; the bound works out at -1.9, which leaves room
    // for friction on the wall and the ground.
    EXPECT_GT(p.z, -10.0f + 0.8f * 4.0f * 3.0f - 1.5f);  // most of the forward travel kept
    EXPECT_NEAR(p.y, 1.0f, 0.1f);                        // on the ground, not climbing
    const glm::vec3 up = rider.transform().Up();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);  // still upright
}

TEST(RigidBodyTest, FrozenAxesDoNotTurn) {
    PhysicsTestScene t;
    GameObject& rider = t.Ball("Rider", {0, 0, 0});
    RigidBody& body = *rider.GetComponent<RigidBody>();
    body.SetConstraints(RigidBodyConstraints::FreezeRotationX | RigidBodyConstraints::FreezeRotationZ);
    body.AddTorque({2, 2, 2}, ForceMode::Impulse);
    t.Steps(10);
    EXPECT_EQ(body.AngularVelocity().x, 0.0f);
    EXPECT_EQ(body.AngularVelocity().z, 0.0f);
    // The free axis must still turn, which shows that the torque arrived and was not dropped as a
    // whole.
    EXPECT_GT(body.AngularVelocity().y, 1.0f);
    EXPECT_NEAR(rider.transform().Up().y, 1.0f, 1e-5f);
}

TEST(RigidBodyTest, WritingTheTransformTeleportsAndKeepsVelocity) {
    PhysicsTestScene t;
    GameObject& ball = t.Ball("Ball", {0, 0, 0});
    RigidBody& body = *ball.GetComponent<RigidBody>();
    body.SetVelocity({3, 0, 0});
    t.Steps(5);
    ball.transform().SetPosition({-10, 2, 0});
    t.Steps(1);
    // The step after the teleport starts from the written position and carries on with the old
    // speed: -10 + 3 * 0.02 = -9.94.
    EXPECT_NEAR(ball.transform().Position().x, -10.0f + 3.0f * kStep, 1e-4f);
    EXPECT_NEAR(ball.transform().Position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(body.Velocity().x, 3.0f, 1e-4f);
}

TEST(RigidBodyTest, ResetRotationEveryStepTurnsTheBody) {
    PhysicsTestScene t;
    GameObject& ball = t.Ball("Ball", {0, 0, 0});
    const glm::quat facing = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    ball.transform().SetRotation(facing);
    t.Steps(3);
    // A quaternion and its negative are the same rotation, so only the size of the dot product is
    // compared.
    EXPECT_NEAR(std::abs(glm::dot(ball.transform().Rotation(), facing)), 1.0f, 1e-5f);
}

TEST(RigidBodyTest, SleepingBodyTeleportedWakesAndFallsFromThere) {
    PhysicsTestScene t;
    t.StaticBox("Ground", {0, -0.5f, 0}, {60, 1, 60});
    GameObject& coin = t.Ball("Coin", {0, 0.5f, 0}, false, true);
    RigidBody& body = *coin.GetComponent<RigidBody>();
    t.Steps(200);
    // Without this the test could pass on a body that was awake all along and never needed waking.
    ASSERT_TRUE(body.IsSleeping());
    coin.transform().SetPosition({10, 3, 0});
    // Two seconds are ample: falling the 2.5 units down to the resting height takes about 0.7 s.
    t.Steps(100);
    EXPECT_NEAR(coin.transform().Position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(coin.transform().Position().y, 0.5f, 0.02f);
}

// The pick-up flies to the rider as a kinematic body moved by code, then becomes dynamic
// again; a picnic customer turns kinematic at the counter for good.
TEST(RigidBodyTest, KinematicCanBeSwitchedAtRunTime) {
    PhysicsTestScene t;
    GameObject& coin = t.Ball("Coin", {0, 10, 0}, false, true);
    RigidBody& body = *coin.GetComponent<RigidBody>();
    t.Steps(10);
    body.SetKinematic(true);
    const float heldAt = coin.transform().Position().y;
    t.Steps(10);
    EXPECT_EQ(coin.transform().Position().y, heldAt);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));

    t.Listen(t.StaticBox("Zone", {20, 10, 0}, {2, 2, 2}, true));
    coin.transform().SetPosition({20, 10, 0});  // moved by code
    t.Steps(1);
    // TakeLog empties the log, and the exact comparison also shows that the first step inside
    // gives an enter with no stay beside it.
    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Zone enter Coin"}));

    body.SetKinematic(false);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));  // no leftover speed from being carried
    t.Steps(10);
    // The fall starts again from zero; the speed gained in the ten steps before the body turned
    // kinematic must not be added.
    EXPECT_NEAR(body.Velocity().y, -9.81f * 10 * kStep, 1e-3f);
}

TEST(RigidBodyTest, InactiveBodyIsOutOfTheWorldAndComesBackAtRest) {
    PhysicsTestScene t;
    GameObject& coin = t.Ball("Coin", {0, 10, 0}, false, true);
    RigidBody& body = *coin.GetComponent<RigidBody>();
    const int bodies = t.world.BodyCount();
    t.Steps(10);
    coin.SetActive(false);
    // The count drops as soon as the object is deactivated, with no step in between.
    EXPECT_EQ(t.world.BodyCount(), bodies - 1);
    const float y = coin.transform().Position().y;
    t.Steps(10);
    EXPECT_EQ(coin.transform().Position().y, y);
    coin.transform().SetPosition({0, 20, 0});
    coin.SetActive(true);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    t.Steps(1);
    // One step from rest adds 9.81 * 0.02 to the speed and then moves by it, a drop of about
    // 0.004. Speed kept from the earlier fall would add about 0.04, far beyond the tolerance.
    EXPECT_NEAR(coin.transform().Position().y, 20.0f - 9.81f * kStep * kStep, 1e-4f);
}

TEST(RigidBodyTest, SolidChildCollidersAreOneBody) {
    PhysicsTestScene t;
    t.StaticBox("Ground", {0, -0.5f, 0}, {60, 1, 60});
    GameObject& cart = t.Object("Cart", {0, 3, 0});
    RigidBody& body = cart.AddComponent<RigidBody>(2.0f);
    // The cart has no collider of its own, so the two children alone carry it. Their positions are
    // in world space, level with the cart.
    t.Object("Left", {-1, 3, 0}, &cart.transform()).AddComponent<BoxCollider>(glm::vec3(1.0f));
    t.Object("Right", {1, 3, 0}, &cart.transform()).AddComponent<BoxCollider>(glm::vec3(1.0f));
    t.Steps(200);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_NEAR(cart.transform().Position().y, 0.5f, 0.02f);  // both boxes rest on the ground
    EXPECT_NEAR(cart.transform().Up().y, 1.0f, 1e-3f);
    EXPECT_NEAR(t.scene.Find("Right")->transform().Position().x, 1.0f, 1e-3f);
}

// Two runs with the same inputs end bitwise the same.
TEST(RigidBodyTest, SameInputsGiveTheSameRun) {
    // Builds a whole new scene on each call, so nothing carries over between the two runs.
    auto run = [] {
        PhysicsTestScene t;
        t.StaticBox("Ground", {0, -0.5f, 0}, {60, 1, 60});
        std::vector<RigidBody*> coins;
        for (int i = 0; i < 8; ++i) {
            GameObject& coin =
                t.Object("Coin", {0.3f * static_cast<float>(i), 2.0f + 0.1f * static_cast<float>(i), 0});
            coin.AddComponent<BoxCollider>(glm::vec3(0.5f, 0.2f, 0.5f));
            RigidBody& body = coin.AddComponent<RigidBody>(1.0f);
            body.AddTorque({1.0f + static_cast<float>(i % 4), 2, 3}, ForceMode::Impulse);
            body.AddForce({0, 500, 0});
            coins.push_back(&body);
        }
        t.Steps(300);
        std::vector<float> state;
        for (RigidBody* body : coins) {
            const glm::vec3 p = body->transform().Position();
            const glm::quat q = body->transform().Rotation();
            state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        return state;
    };
    // Compares the floats exactly, with no tolerance; even a last-bit difference in one coin
    // fails.
    EXPECT_EQ(run(), run());
}

TEST(RigidBodyTest, MassMustBePositive) {
    PhysicsTestScene t;
    GameObject& object = t.Object("Object", {0, 0, 0});
    // A rejected mass must leave the object able to take a valid body, as the next line adds one.
    EXPECT_THROW(object.AddComponent<RigidBody>(0.0f), std::invalid_argument);
    RigidBody& body = object.AddComponent<RigidBody>(1.0f);
    EXPECT_THROW(body.SetMass(-1.0f), std::invalid_argument);
}

}  // namespace

namespace {

struct Slide {
    const char* name;
    PhysicsMaterial box;
    PhysicsMaterial ground;
    float friction;  // what the contact should take
};

// The box's speed half a second after it was thrown at 5 m/s along the ground.
float SpeedAfterSliding(const PhysicsMaterial& box, const PhysicsMaterial& ground) {
    PhysicsTestScene t;
    t.StaticBox("Ground", {0, -0.5f, 0}, {60, 1, 60}).GetComponent<BoxCollider>()->SetMaterial(ground);
    GameObject& object = t.Object("Box", {0, 0.5f, 0});
    object.AddComponent<BoxCollider>(glm::vec3(1, 1, 1)).SetMaterial(box);
    RigidBody& body = object.AddComponent<RigidBody>(1.0f);
    // Keeps the box from tipping over its leading edge, so that friction can only slow it.
    body.SetConstraints(RigidBodyConstraints::FreezeRotationX | RigidBodyConstraints::FreezeRotationZ);
    t.Steps(5);  // settled on the ground
    body.SetVelocity({5, 0, 0});
    t.Steps(25);
    return body.Velocity().x;
}

}  // namespace

// Two touching surfaces average their friction unless one asks for another rule, and then the
// stronger request of the two holds: each pair slides as two surfaces of the friction it
// combines to would, and a friction of 0 takes nothing off.
TEST(RigidBodyTest, SlidingTakesTheFrictionTheSurfacesCombineTo) {
    using Combine = PhysicsMaterial::Combine;
    // The numbers tell the rules apart. With the ground asking for the minimum, 1 and 0.6 give 0.6
    // where the average would be 0.8; multiplying gives 0.5 * 0.6 = 0.3, not 0.55. In the last row
    // the maximum gives 0.6, while the minimum would leave 0.
    const Slide cases[] = {
        {"average", {0.0f, 0.0f}, {0.6f, 0.0f}, 0.3f},
        {"the box asks for the minimum", {0.0f, 0.0f, Combine::Minimum}, {0.6f, 0.0f}, 0.0f},
        {"the ground asks for the minimum", {1.0f, 0.0f}, {0.6f, 0.0f, Combine::Minimum}, 0.6f},
        {"multiply", {0.5f, 0.0f, Combine::Multiply}, {0.6f, 0.0f}, 0.3f},
        {"maximum over minimum", {0.0f, 0.0f, Combine::Minimum}, {0.6f, 0.0f, Combine::Maximum}, 0.6f},
    };
    for (const Slide& c : cases) {
        SCOPED_TRACE(c.name);
        const float speed = SpeedAfterSliding(c.box, c.ground);
        // The reference run gives both surfaces the expected friction under the default rule, and
        // the average of two equal values is that value.
        EXPECT_FLOAT_EQ(speed, SpeedAfterSliding({c.friction, 0.0f}, {c.friction, 0.0f}));
        if (c.friction == 0.0f) {
            EXPECT_FLOAT_EQ(speed, 5.0f);
        } else {
            // Friction 0.3 takes about 0.3 * 9.81 * 0.5 = 1.5 off in half a second, leaving about
            // 3.5, so 4 is a bound that even the weaker friction here meets. It catches runs that
            // match only because neither slowed down.
            EXPECT_LT(speed, 4.0f);
        }
    }
}
