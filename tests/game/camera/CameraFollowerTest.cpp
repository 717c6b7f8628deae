/*
 * Checks how the follower moves and turns a camera, one tick at a time. SetTarget with a bool
 * follows at the offset from the settings, jumping there at once when it is true; with an offset
 * of its own it shows an object and turns toward it at a limited rate. While following, a tick
 * closes a fixed share of the remaining distance and angles: tick length times smooth factor, 0.02
 * x 8 = 0.16. Show takes target, offset and speed from a queue instead.
 */
#include "game/camera/CameraFollower.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <utility>
#include <vector>

#include "engine/math/Interpolation.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/data/GameSettings.h"
#include "tests/support/SameBits.h"

namespace {

// A camera with its follower and a target, stepped one physics tick per 0.02 s frame.
struct CameraFollowerTest : ::testing::Test {
    CameraFollowerTest() {
        settings.cameraOffset = {0, 20, -15};
        settings.cameraEulerAngles = {50, 10, 0};
        settings.cameraSmoothFactor = 8;
        follower = &camera.AddComponent<CameraFollower>(settings);
        joystick = &scene.CreateObject("Joystick").AddComponent<FloatingJoystick>();
    }

    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) scene.Frame(0.02f);
    }
    math::Vec3 CameraPosition() const { return camera.transform().Position(); }

    // Declared before the scene and so destroyed after it, because the follower goes on reading
    // these settings while it runs; a test may change them midway.
    GameSettings settings;
    Scene scene;
    // Both objects are made through scene, so they have to stay declared after it.
    GameObject& camera = scene.CreateObject("Main Camera");
    GameObject& rider = scene.CreateObject("Rider");
    CameraFollower* follower = nullptr;
    FloatingJoystick* joystick = nullptr;
};

void ExpectNear(math::Vec3 actual, math::Vec3 expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "axis " << i;
}

}  // namespace

TEST_F(CameraFollowerTest, FollowingClosesSixteenPercentOfTheRemainingDistancePerTick) {
    follower->SetTarget(rider.transform(), true);
    rider.transform().SetPosition({10, 0, 40});
    // The goal is (10, 20, 25) and stays there, as the rider no longer moves. The hard set left
    // the camera at (0, 20, -15), about 41.2 away, so the first tick leaves about 34.6.
    const math::Vec3 goal = rider.transform().Position() + settings.cameraOffset;
    for (int tick = 0; tick < 5; ++tick) {
        const float before = glm::distance(CameraPosition(), goal);
        Tick();
        EXPECT_NEAR(glm::distance(CameraPosition(), goal), before * 0.84f, before * 1e-5f) << "tick " << tick;
    }
}

TEST_F(CameraFollowerTest, HardSetJumpsToTheOffsetAndShowsTheJoystickWhileASoftSetGlides) {
    joystick->Hide();
    rider.transform().SetPosition({3, 0, 7});
    follower->SetTarget(rider.transform(), false);
    // A soft set moves nothing by itself; the camera waits at the origin for the next tick. The
    // joystick is shown again all the same.
    EXPECT_EQ(CameraPosition(), math::Zero);
    EXPECT_TRUE(joystick->IsShown());
    EXPECT_FALSE(follower->showingObject);
    EXPECT_EQ(follower->currentSmoothSpeed, 8.0f);

    follower->SetTarget(rider.transform(), true);
    // The rider at (3, 0, 7) plus the offset (0, 20, -15), reached without a tick.
    ExpectNear(CameraPosition(), math::Vec3(3, 20, -8));
}

TEST_F(CameraFollowerTest, FollowingEasesTheRawEulerAnglesTowardTheSettings) {
    // Yaw 350 eases down toward 10 through 180 rather than across 0.
    camera.transform().SetRotation(math::FromEuler({20, 350, 0}));
    follower->SetTarget(rider.transform(), true);
    Tick();
    const math::Vec3 angles = math::ToEuler(camera.transform().Rotation());
    // Pitch becomes 20 + 30 x 0.16 = 24.8 and yaw 350 - 340 x 0.16 = 295.6. Easing the short way
    // round would give a yaw of 353.2.
    EXPECT_NEAR(angles.x, 20 + (50 - 20) * 0.16f, 1e-3f);
    EXPECT_NEAR(angles.y, 350 + (10 - 350) * 0.16f, 1e-3f);
    EXPECT_NEAR(angles.z, 0, 1e-3f);
}

// A settled camera reuses its last eased turn: every tick must still ease from the rotation the
// camera holds then, bit for bit, whether it stood still, was turned by someone else or the
// settings changed.
TEST_F(CameraFollowerTest, EachTickEasesTheAnglesFromTheRotationHeldThenExactly) {
    follower->SetTarget(rider.transform(), true);
    // Each tick leaves 0.84 of the gap, so 400 of them shrink it to about 1e-30 of its start, far
    // below what a float can resolve.
    Tick(400);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"turned by another",
         [&] {
             camera.transform().SetRotation(math::FromEuler({5, 200, 0}));
         }},
        {"settled again", [&] { Tick(400); }},
        {"new angles",
         [&] {
             settings.cameraEulerAngles = {40, 30, 0};
         }},
    };
    // The changes build on one another, so their order matters: the settled camera is turned away,
    // settles again and only then gets new angles.
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // Worked out before Tick changes the rotation. The comparison is by bits, so a result that
        // is equal in theory but rounded differently fails.
        const math::Quat expected = math::FromEuler(math::Lerp(math::ToEuler(camera.transform().Rotation()),
                                                               settings.cameraEulerAngles, 0.02f * 8.0f));
        Tick();
        EXPECT_TRUE(SameBits(camera.transform().Rotation(), expected));
    }
}

TEST_F(CameraFollowerTest, ShowingTurnsTowardTheTargetByAtMostThirtyTwoDegreesPerSecond) {
    GameObject& sight = scene.CreateObject("Sight");
    sight.transform().SetPosition({0, 0, 100});
    camera.transform().SetRotation(math::FromEuler({0, 180, 0}));  // looking away
    follower->SetTarget(rider.transform(), true);
    // This overload starts the showing: the camera makes for (0, 10, 90) and turns to face the
    // sight instead of easing toward the angles from the settings.
    follower->SetTarget(sight.transform(), math::Vec3(0, 10, -10));
    EXPECT_TRUE(follower->showingObject);
    EXPECT_EQ(follower->currentSmoothSpeed, 8.0f);  // the smoothing stays

    const math::Quat before = camera.transform().Rotation();
    Tick();
    // 0.02 s x 8 x 4 degrees.
    EXPECT_NEAR(math::Angle(before, camera.transform().Rotation()), 0.64f, 1e-3f);
    // At 0.64 degrees a tick even a half turn takes 282 ticks, so 1000 leave time for the position
    // to settle too.
    for (int i = 0; i < 1000; ++i) Tick();
    const math::Vec3 look = glm::normalize(sight.transform().Position() - CameraPosition());
    // The dot product of two unit vectors is 1 when they point the same way.
    EXPECT_NEAR(glm::dot(camera.transform().Forward(), look), 1.0f, 1e-4f);
}

TEST_F(CameraFollowerTest, WithoutATargetTheCameraStaysPut) {
    camera.transform().SetPosition({1, 2, 3});
    Tick(3);
    EXPECT_EQ(CameraPosition(), math::Vec3(1, 2, 3));
}

TEST_F(CameraFollowerTest, ShowHidesTheJoystickAndLooksAtTheFirstQueuedTargetAtOnce) {
    GameObject& sight = scene.CreateObject("Sight");
    follower->SetTarget(rider.transform(), true);
    // The offset and the last value, 3, are the ones that must show up as currentOffset and
    // currentSmoothSpeed, in place of those from the settings.
    follower->queuedShows.emplace_back(&sight.transform(), math::Vec3(0, 25, 20), 4.2f, 3.0f);
    // No tick follows, so the checks below see what Show does by itself, including taking the
    // entry off the queue.
    follower->Show();
    EXPECT_FALSE(joystick->IsShown());
    EXPECT_TRUE(follower->queuedShows.empty());
    EXPECT_EQ(follower->target, &sight.transform());
    EXPECT_EQ(follower->currentOffset, math::Vec3(0, 25, 20));
    EXPECT_EQ(follower->currentSmoothSpeed, 3.0f);
    EXPECT_TRUE(follower->showingObject);
}

TEST_F(CameraFollowerTest, InstanceIsTheFollowerOnceItsObjectIsActive) {
    Tick();
    EXPECT_EQ(CameraFollower::Instance(), follower);
    scene.Destroy(camera);
    Tick();
    // The pointer has to be cleared, or later callers would get a follower that is gone.
    EXPECT_EQ(CameraFollower::Instance(), nullptr);
}
