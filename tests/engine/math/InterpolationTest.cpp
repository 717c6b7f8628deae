/*
 * Checks the interpolation helpers on floats, vectors and colours, and the matrix built from
 * translation, rotation and scale. Most expectations are exact, because callers rely on landing on
 * the target itself and not close to it. The last test compares the vector Lerp with the float
 * one, bit by bit, over many points and factors.
 */
#include "engine/math/Interpolation.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"
#include "tests/support/SameBits.h"

namespace {

using math::Color;
using math::Vec3;

TEST(InterpolationTest, LerpClampsAndLerpUnclampedDoesNot) {
    EXPECT_EQ(math::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    // A factor of 3 is clamped to 1 and gives the end value, where the unclamped form goes on past
    // it: 2 + 2 x 1.5 = 5 below.
    EXPECT_EQ(math::Lerp(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_EQ(math::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(math::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);

    const Vec3 a{0, 0, 0}, b{2, 4, -8};
    EXPECT_EQ(math::Lerp(a, b, 0.5f), Vec3(1, 2, -4));
    EXPECT_EQ(math::Lerp(a, b, 1.6f), b);  // a long frame: factor dt x rate above 1
    EXPECT_EQ(math::LerpUnclamped(a, b, -0.5f), Vec3(-1, -2, 4));

    const Color white{1, 1, 1, 1}, faded{1, 1, 1, 0.1f};
    EXPECT_NEAR(math::Lerp(white, faded, 0.5f).a, 0.55f, 1e-6f);
    EXPECT_EQ(math::Lerp(white, faded, 9.0f), faded);
}

TEST(InterpolationTest, MoveTowardsStepsAndLandsExactly) {
    EXPECT_EQ(math::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_EQ(math::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    // Only 0.1 is left, less than the step of 0.25, so the result is the target and does not
    // overshoot.
    EXPECT_EQ(math::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);

    const Vec3 target{3, 4, 0};
    // The target is 5 away, so a step of 1 covers a fifth of each axis: 3/5 and 4/5.
    EXPECT_EQ(math::MoveTowards(math::Zero, target, 1.0f), Vec3(0.6f, 0.8f, 0));
    EXPECT_EQ(math::MoveTowards(math::Zero, target, 5.0f), target);
    // With no distance left there is no direction to normalise; dividing by the zero length would
    // give NaN.
    EXPECT_EQ(math::MoveTowards(target, target, 1.0f), target);
    EXPECT_EQ(math::Distance(math::Zero, target), 5.0f);
}

TEST(InterpolationTest, TrsScalesThenRotatesThenTranslates) {
    const math::Mat4 m = math::TRS({10, 0, 0}, math::FromEuler({0, 90, 0}), {2, 2, 2});
    // (0, 0, 1) scales to (0, 0, 2), yaw 90 turns that to (2, 0, 0), and the translation makes it
    // (12, 0, 0).
    const Vec3 p = Vec3(m * glm::vec4(0, 0, 1, 1));
    EXPECT_NEAR(p.x, 12.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
}
}  // namespace

// Carried boxes ease with it every step, so it must stay the float Lerp on each axis to the bit,
// signed zeros and factors beyond 0..1 included.
TEST(InterpolationTest, Vec3LerpIsTheFloatLerpOnEveryAxisBitForBit) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
    const float factors[] = {0.0f, -0.0f, 1.0f, 1.5f, -0.25f, 0.1f, 0.5f, 0.999f, 1e-7f};
    // Mixed zero signs and a tiny value are listed by hand, since random coordinates would hardly
    // ever hit them.
    std::vector<Vec3> points = {{0.0f, -0.0f, 0.0f}, {-0.0f, 0.0f, -0.0f}, {1.0f, -1.0f, 1e-30f}};
    for (int i = 0; i < 30; ++i)
        points.push_back({coordinate(random), coordinate(random), coordinate(random)});
    for (const Vec3& a : points) {
        for (const Vec3& b : points) {
            for (const float t : factors) {
                const Vec3 perAxis{math::Lerp(a.x, b.x, t), math::Lerp(a.y, b.y, t), math::Lerp(a.z, b.z, t)};
                // Compared by bits because == treats 0.0 and -0.0 as equal.
                EXPECT_TRUE(SameBits(math::Lerp(a, b, t), perAxis));
            }
        }
    }
}
