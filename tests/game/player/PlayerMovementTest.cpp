/*
 * Drives the rider with the joystick and checks how heat, speed, steering and the overheat warning
 * depend on each other. Deflection adds heat on physics ticks; close to capacity the speed is
 * halved, and it returns once the engine has cooled to half. Each test starts a game with the same
 * example heat numbers, so the expected values can be worked out by hand. Most of them step frames
 * until a state flips, while some call Move directly to look at a single tick.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/math/Rotation.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/MotorcycleProperties.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerVisuals.h"
#include "game/ui/InGameUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/player/RiderFixture.h"

namespace {

// Length of one physics tick in seconds. Frames are shorter, 1/60 s, so some frames run no tick
// and the heat checks allow for one tick of difference.
constexpr float kStep = 0.02f;

// The example tuning: heating 10 per second at full deflection on a Vespa of capacity 20.
void ExampleHeat(SettingsAssets& assets) {
    assets.gameSettings.motorcycleWarmingIncreaseSpeed = 10.0f;
    for (MotorcycleProperties& bike : assets.gameSettings.motorcycleProperties)
        if (bike.MotorcycleName == "Vespa") bike.warmingCapacity = 20.0f;
}

class PlayerMovementTest : public RiderFixture {
  protected:
    // A failed assertion in SetUp keeps the test body from running, so the tests may use the rider
    // and the HUD without checking them.
    void SetUp() override { ASSERT_TRUE(StartGame(ExampleHeat)); }

    InGameUI& Hud() { return *GameManager::Instance()->UIManager().inGameUI; }
    RigidBody& Body() { return *Movement().rb; }

    // Frames until the condition holds; false if it never does within the limit.
    template <class Condition>
    bool StepUntil(Condition condition, int limit = 2000) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // limit of 2000 frames is about 33 seconds of game time and ends a wait that would
        // otherwise hang.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
};

TEST_F(PlayerMovementTest, ExampleHeatOverheatsAtNineteenAndCoolsToTen) {
    PlayerMovement& movement = Movement();
    const float fullSpeed = movement.realSpeed;
    Joystick().SetAxesOverride(0.0f, -1.0f);
    StepSeconds(1.0f);
    // 10 per second of full deflection (whole physics ticks of 0.02 s so far).
    const float ticks = std::round(GetScene().GetTime().CurrentTime() / kStep);
    EXPECT_NEAR(movement.warming, 10.0f * kStep * ticks, 1e-3f);
    EXPECT_FALSE(movement.overheated);

    ASSERT_TRUE(StepUntil([&] { return movement.overheated; }));
    // The routine looks once per frame, so it sees 19 within one tick's heat of it.
    EXPECT_GE(movement.warming, 19.0f);
    // One tick adds 10 * 0.02 = 0.2, so the heat seen at the switch lies between 19 and 19.2.
    EXPECT_LE(movement.warming, 19.0f + 10.0f * kStep + 1e-4f);
    EXPECT_FLOAT_EQ(movement.speed, fullSpeed * 0.5f);

    // Released: 30 per second off, full speed back at 10 or less.
    Joystick().SetAxesOverride(0.0f, 0.0f);
    const float before = movement.warming;
    Step(6);  // five physics ticks in 0.1 s
    // Five ticks take off 5 * 0.6 = 3. The tolerance is one tick's 0.6, since the frames may hold
    // one tick more or less than planned.
    EXPECT_NEAR(before - movement.warming, 30.0f * kStep * 5.0f, 30.0f * kStep + 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return !movement.overheated; }));
    EXPECT_LE(movement.warming, 10.0f);
    // Cooling moves in steps of 0.6, so the first value at or below 10 is no lower than 9.4.
    EXPECT_GE(movement.warming, 10.0f - 30.0f * kStep - 1e-4f);
    EXPECT_FLOAT_EQ(movement.speed, fullSpeed);
    StepSeconds(1.0f);
    // Another second would take off 30, far more than is left, so an exact zero shows that the
    // heat stops there and does not go negative.
    EXPECT_EQ(movement.warming, 0.0f);
}

TEST_F(PlayerMovementTest, SmallDeflectionMovesAtItsShareOfTheSpeedWithoutHeating) {
    PlayerMovement& movement = Movement();
    // Some heat is needed to see the cooling: one tick leaves 5 - 0.6 = 4.4, well clear of the
    // floor at zero.
    movement.warming = 5.0f;
    Joystick().SetAxesOverride(0.1f, 0.0f);
    const glm::quat rearWheelBefore = movement.rearWheel->LocalRotation();
    // One physics tick by hand: the velocity is the rule's, before the physics step acts on it.
    movement.Move();
    const glm::vec3 slow = Body().Velocity();
    // A deflection of 0.1 counts as not moving for the heat, although the velocity below is not
    // zero.
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_FLOAT_EQ(slow.x, -0.1f * movement.speed * kStep);
    // The velocity also has a downward part, here as large as the sideways one because both scale
    // with the deflection of 0.1.
    EXPECT_FLOAT_EQ(slow.y, -0.1f * movement.speed * kStep);
    EXPECT_FLOAT_EQ(slow.z, 0.0f);
    // Standing still as far as the engine knows: cooling at the full rate.
    EXPECT_FLOAT_EQ(movement.warming, 5.0f - kStep * 10.0f * 3.0f);
    // The wheels still turn, by a tenth of the full spin.
    EXPECT_NEAR(math::Angle(rearWheelBefore, movement.rearWheel->LocalRotation()), 1.0f, 1e-3f);

    Joystick().SetAxesOverride(1.0f, 0.0f);
    movement.Move();
    EXPECT_TRUE(movement.IsMoving());
    // Ten times the deflection gives ten times the velocity. This holds because the engine is not
    // overheated, so the speed is the same in both calls.
    EXPECT_NEAR(Body().Velocity().x / slow.x, 10.0f, 1e-4f);
}

TEST_F(PlayerMovementTest, HiddenJoystickFreezesHeatGaugeAndVelocity) {
    PlayerMovement& movement = Movement();
    Joystick().SetAxesOverride(0.0f, -1.0f);
    StepSeconds(0.5f);
    ASSERT_TRUE(movement.IsMoving());
    const float warming = movement.warming;
    const float gauge = Hud().warmingCapacityImage->FillAmount();

    Joystick().Hide();
    StepSeconds(0.5f);
    // Compared exactly: while the stick is hidden the engine must neither heat nor cool.
    EXPECT_EQ(movement.warming, warming);
    EXPECT_EQ(Hud().warmingCapacityImage->FillAmount(), gauge);
    EXPECT_TRUE(movement.IsMoving()) << "keeps the last tick's value";
    // A velocity Move would not produce itself, so finding it unchanged proves that Move wrote
    // nothing.
    const glm::vec3 leftToPhysics{1.5f, 0.0f, 0.0f};
    Body().SetVelocity(leftToPhysics);
    movement.Move();
    EXPECT_EQ(Body().Velocity(), leftToPhysics);

    Joystick().Show();
    StepSeconds(0.2f);
    EXPECT_GT(movement.warming, warming);
}

TEST_F(PlayerMovementTest, RiderTurnsTowardItsLastDirectionAndKeepsFacingIt) {
    Joystick().SetAxesOverride(-1.0f, 0.0f);  // d = (1, 0, 0): world right
    Step(3);
    Joystick().SetAxesOverride(0.0f, 0.0f);
    // The turn takes longer than the three frames of input, so it has to go on after the release.
    StepSeconds(2.0f);
    const glm::vec3 forward = Rider().transform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-3f);
    // A released stick must not overwrite the stored direction with zero, or the rider would have
    // nothing left to turn toward.
    EXPECT_EQ(Movement().lastDirection, glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(PlayerMovementTest, HandleBarAndFrontWheelTurnOnTheHandlePivot) {
    PlayerMovement& movement = Movement();
    const std::vector<GameObject*>& parts = Rider().Visuals()->allVisuals;
    ASSERT_GE(parts.size(), 3u);
    // The pivot takes a place in the list of visuals, with the chain running rider, Handle,
    // HandleBar, front wheel. Turning the pivot therefore carries both parts along.
    EXPECT_EQ(parts[2]->Name(), "Handle");
    EXPECT_EQ(movement.handleBar, &parts[2]->transform());
    Transform* bar = parts[2]->transform().Find("HandleBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Parent(), movement.handleBar);
    EXPECT_EQ(movement.frontWheel->Parent(), bar);
    // The bar leads the body into a turn.
    Joystick().SetAxesOverride(-1.0f, 0.0f);
    // Measured early, while both are still turning; later the bar and the body would both have
    // reached the target and the difference would vanish.
    Step(5);
    const glm::quat target = math::LookRotation({1, 0, 0}, Rider().transform().Up());
    EXPECT_LT(math::Angle(movement.handleBar->Rotation(), target),
              math::Angle(Rider().transform().Rotation(), target));
}

TEST_F(PlayerMovementTest, ResetsLeaveOneHeatRoutineThatHalvesTheSpeedOnce) {
    // The count before the resets is the baseline: a reset that started a heat routine without
    // ending the previous one would raise it.
    const std::size_t routines = GetScene().Routines().RunningCount();
    Rider().ResetBehaviour();
    Rider().ResetBehaviour(false);
    Rider().ResetBehaviour(false);
    EXPECT_EQ(GetScene().Routines().RunningCount(), routines);

    PlayerMovement& movement = Movement();
    Joystick().SetAxesOverride(0.0f, -1.0f);
    ASSERT_TRUE(StepUntil([&] { return movement.overheated; }));
    // Extra frames give a second routine the chance to act; halving twice would leave a quarter of
    // the speed.
    Step(5);
    EXPECT_FLOAT_EQ(movement.speed, movement.realSpeed * 0.5f);
}

TEST_F(PlayerMovementTest, PartialResetEndsOverheating) {
    PlayerMovement& movement = Movement();
    PlayerVisuals& visuals = *Rider().Visuals();
    Joystick().SetAxesOverride(0.0f, -1.0f);
    ASSERT_TRUE(StepUntil([&] { return movement.overheated; }));
    // The effects must be seen running first, otherwise finding them off after the reset would
    // prove nothing.
    ASSERT_TRUE(visuals.overheatParticle->IsPlaying());
    ASSERT_TRUE(visuals.overheatResponse->ActiveSelf());
    ASSERT_TRUE(Hud().overheatedImage->gameObject().ActiveSelf());

    Rider().ResetBehaviour(false);
    EXPECT_FALSE(movement.overheated);
    EXPECT_EQ(movement.warming, 0.0f);
    EXPECT_EQ(movement.speed, movement.realSpeed);
    EXPECT_FALSE(visuals.overheatParticle->IsPlaying());
    EXPECT_FALSE(visuals.overheatResponse->ActiveSelf());
    EXPECT_FALSE(Hud().overheatedImage->gameObject().ActiveSelf());
}

TEST_F(PlayerMovementTest, WarningAfterOverheatingTwicePulsesBetweenOneAndOnePointTwo) {
    PlayerMovement& movement = Movement();
    Transform& warning = Hud().overheatedImage->transform();
    for (int round = 0; round < 2; ++round) {
        Joystick().SetAxesOverride(0.0f, -1.0f);
        ASSERT_TRUE(StepUntil([&] { return movement.overheated; }));
        Step(7);  // caught mid-swell when the first one ends
        Joystick().SetAxesOverride(0.0f, 0.0f);
        ASSERT_TRUE(StepUntil([&] { return !movement.overheated; }));
        // The end of overheating must put the scale back to exactly 1. A pulse cut off at 1.1,
        // say, would otherwise become the starting size of the next one.
        EXPECT_EQ(warning.LocalScale(), glm::vec3(1.0f));
    }
    Joystick().SetAxesOverride(0.0f, -1.0f);
    ASSERT_TRUE(StepUntil([&] { return movement.overheated; }));
    // Both start outside the expected range on the far side, so the first sample replaces them.
    float low = 2.0f;
    float high = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Step();
        low = std::min(low, warning.LocalScale().x);
        high = std::max(high, warning.LocalScale().x);
    }
    EXPECT_GE(low, 1.0f - 1e-4f);
    EXPECT_LE(high, 1.2f + 1e-4f);
    // The upper bound alone would also pass for a warning that never moves, so the swell has to
    // come close to its peak within these 90 frames, or 1.5 seconds.
    EXPECT_GT(high, 1.18f);
}

}  // namespace
