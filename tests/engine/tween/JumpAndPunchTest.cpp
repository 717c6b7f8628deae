/*
 * Checks jump and punch tweens, both as run by the manager and as the bare path functions that
 * shape them. The fixture lends the manager a getter and a setter over one vector; a test starts a
 * tween, advances time in small steps and reads the vector after each. Jumps are measured against
 * the straight line from start to end, punches against the value they began from, and both must
 * finish exactly, without a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Interpolation.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPaths.h"

namespace {

using math::Vec3;

class JumpAndPunchTest : public testing::Test {
  protected:
    TweenGetter<Vec3> Get() {
        return [this] { return value; };
    }
    TweenSetter<Vec3> Set() {
        return [this](Vec3 v) { value = v; };
    }

    TweenManager tweens;
    Vec3 value{0.0f};
};

TEST_F(JumpAndPunchTest, AJumpRisesItsPowerAboveTheLineAndLandsExactlyOnTheEnd) {
    value = {0.5f, 1.0f, 0.0f};
    const Vec3 end{4.3f, 1.7f, -2.1f};
    bool landed = false;
    tweens.Jump(Get(), Set(), end, 2.0f, 1, 0.4f).OnComplete([&] { landed = true; });
    float highest = 0.0f;
    for (int frame = 1; frame <= 45 && !landed; ++frame) {  // 40 x 0.01f falls just short of 0.4f
        tweens.Advance(0.01f);
        if (landed) break;
        // Frame 20 gives 20 x 0.01 / 0.4 = 0.5, the top of the single hop, where the height over
        // the line is the full 2.
        const float t = std::min(frame * 0.01f / 0.4f, 1.0f);
        const Vec3 line = math::LerpUnclamped(Vec3{0.5f, 1.0f, 0.0f}, end, t);
        EXPECT_NEAR(value.x, line.x, 1e-4f);  // even progress along the line
        EXPECT_NEAR(value.z, line.z, 1e-4f);
        EXPECT_GE(value.y, line.y - 1e-4f);  // never below it
        highest = std::max(highest, value.y - line.y);
    }
    EXPECT_NEAR(highest, 2.0f, 1e-3f);
    EXPECT_TRUE(landed);
    EXPECT_EQ(value, end);
}

TEST_F(JumpAndPunchTest, SeveralJumpsTouchTheLineBetweenHops) {
    // Two hops in one second take 0.5 s each: tops at 0.25 s and 0.75 s, and a touch on the line
    // at 0.5 s.
    tweens.Jump(Get(), Set(), Vec3{4, 0, 0}, 1.0f, 2, 1.0f);
    tweens.Advance(0.25f);
    EXPECT_NEAR(value.y, 1.0f, 1e-5f);  // top of the first hop
    tweens.Advance(0.25f);
    EXPECT_NEAR(value.y, 0.0f, 1e-5f);  // touching down half-way
    EXPECT_NEAR(value.x, 2.0f, 1e-5f);
    tweens.Advance(0.25f);
    EXPECT_NEAR(value.y, 1.0f, 1e-5f);
}

TEST_F(JumpAndPunchTest, AScalePunchSwingsOutAndSpringsBackToItsStart) {
    // A stacked box: punch (0.5, 0.5, 0.5), 0.5 s, vibrato 2, elasticity 1.
    value = {1, 1, 1};
    bool done = false;
    tweens.Punch(Get(), Set(), Vec3{0.5f}, 0.5f, 2, 1.0f).OnComplete([&] { done = true; });
    float highest = 1.0f, lowest = 1.0f;
    while (!done) {
        tweens.Advance(0.005f);
        highest = std::max(highest, value.x);
        lowest = std::min(lowest, value.x);
        EXPECT_EQ(value.x, value.y);
    }
    EXPECT_NEAR(highest, 1.5f, 1e-4f);
    EXPECT_GE(lowest, 1.0f);  // one swing out and back: never smaller than the box
    EXPECT_EQ(value, Vec3(1, 1, 1));
}

TEST_F(JumpAndPunchTest, ElasticitySetsHowFarThePunchSwingsBackPastTheStart) {
    // An order bubble: (0.3, 0.3, 0.3), 0.5 s, vibrato 10.
    for (const float elasticity : {1.0f, 0.0f}) {
        value = {1, 1, 1};
        tweens.Punch(Get(), Set(), Vec3{0.3f}, 0.5f, 10, elasticity);
        float highest = 1.0f, lowest = 1.0f;
        // 110 steps of 0.005 s make 0.55 s, so the punch has ended before the next elasticity
        // starts one on the same value.
        for (int frame = 0; frame < 110; ++frame) {
            tweens.Advance(0.005f);
            highest = std::max(highest, value.x);
            lowest = std::min(lowest, value.x);
        }
        EXPECT_NEAR(highest, 1.3f, 1e-3f);
        // The lowest point is the second swing, three quarters of the first: 1 - 0.3 x 0.75 =
        // 0.775 at elasticity 1, and no dip below 1 at elasticity 0.
        EXPECT_NEAR(lowest, 1.0f - 0.3f * 0.75f * elasticity, 1e-3f);
        EXPECT_EQ(value, Vec3(1, 1, 1));
    }
}

TEST_F(JumpAndPunchTest, PunchWaveDiesDownInAlternatingSwings) {
    // Vibrato counts swings per second: 10 x 0.5 s = 5, while 2 x 0.5 s = 1 is raised to 2.
    const int n = tweenpath::PunchSegments(10, 0.5f);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(tweenpath::PunchSegments(2, 0.5f), 2);  // always at least out and back
    const float peaks[] = {1.0f, -0.75f, 0.5f, -0.25f, 0.0f};
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(tweenpath::PunchWave((i + 1) / 5.0f, n, 1.0f), peaks[i], 1e-6f) << i;
    EXPECT_EQ(tweenpath::PunchWave(0.0f, n, 1.0f), 0.0f);
    EXPECT_EQ(tweenpath::PunchWave(1.0f, n, 1.0f), 0.0f);
}

TEST_F(JumpAndPunchTest, RepunchingWithCompleteNeverLetsTheScaleDrift) {
    // Three quick stacks punch the same box three times; each new punch completes the last.
    value = {1, 1, 1};
    TweenHandle punch;
    for (int i = 0; i < 3; ++i) {
        // Completing puts the box back at 1 before the next punch reads its start; otherwise that
        // punch would return to a swollen scale. In the first pass the handle is still empty and
        // the call does nothing.
        tweens.Complete(punch);
        punch = tweens.Punch(Get(), Set(), Vec3{0.5f}, 0.5f, 2, 1.0f);
        // Five steps make 0.05 s, a tenth of the punch, so the next one interrupts it in
        // mid-swing.
        for (int frame = 0; frame < 5; ++frame) tweens.Advance(0.05f / 5);
        EXPECT_GT(value.x, 1.0f);
    }
    for (int frame = 0; frame < 60; ++frame) tweens.Advance(0.01f);
    EXPECT_EQ(value, Vec3(1, 1, 1));
}

TEST_F(JumpAndPunchTest, JumpHeightIsAParabolaPerHop) {
    // Each hop follows 4t(1 - t), so a quarter of the way gives 4 x 0.25 x 0.75 = 0.75.
    EXPECT_EQ(tweenpath::JumpHeight(0.0f, 1), 0.0f);
    EXPECT_EQ(tweenpath::JumpHeight(0.5f, 1), 1.0f);
    EXPECT_EQ(tweenpath::JumpHeight(0.25f, 1), 0.75f);
    EXPECT_EQ(tweenpath::JumpHeight(1.0f, 1), 0.0f);
    EXPECT_EQ(tweenpath::JumpHeight(1.0f, 3), 0.0f);
    EXPECT_EQ(tweenpath::JumpHeight(0.5f, 0), 1.0f);  // fewer than one jump counts as one
}

}  // namespace
