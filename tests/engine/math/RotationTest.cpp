/*
 * Pins down how Euler angles, quaternions and look directions relate in the math library. Expected
 * values are written by hand or taken from a second route through the same functions: angles are
 * turned into a quaternion, read back, and rebuilt into a rotation that must match the first. The
 * helpers compare vectors with a tolerance and angles round the circle, because 359.999 and 0
 * degrees are nearly the same reading. Exact equality is kept for results that must come out
 * without rounding, such as an identity or a reached target.
 */
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Random.h"

namespace {

using math::Quat;
using math::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Difference of two angles in degrees, the short way round.
float AngleGap(float a, float b) {
    // For 359.9 against 0.1 the difference wraps to 359.8, and the other way round is 0.2, so
    // readings on both sides of zero count as close.
    const float d = math::WrapDegrees(a - b);
    return std::min(d, 360.0f - d);
}

void ExpectSameAngles(Vec3 actual, Vec3 expected, float tolerance = 2e-3f) {
    EXPECT_LT(AngleGap(actual.x, expected.x), tolerance) << actual.x << " vs " << expected.x;
    EXPECT_LT(AngleGap(actual.y, expected.y), tolerance) << actual.y << " vs " << expected.y;
    EXPECT_LT(AngleGap(actual.z, expected.z), tolerance) << actual.z << " vs " << expected.z;
}

void ExpectInZeroTo360(Vec3 e) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f);
        EXPECT_LT(e[i], 360.0f);
    }
}

// The single-axis cases fix the sign of pitch, yaw and roll; the combined ones fix the order,
// since swapping two axes would send the vector elsewhere.
TEST(RotationTest, FollowsTheWorldConventions) {
    ExpectNear(math::FromEuler({0, 90, 0}) * math::Forward, math::Right);  // yaw turns +z onto +x
    ExpectNear(math::FromEuler({90, 0, 0}) * math::Forward, math::Down);   // pitch tips the nose down
    ExpectNear(math::FromEuler({0, 0, 90}) * math::Right, math::Up);       // roll lifts +x
    // Z is applied first, Y last: roll sends up to the left, then yaw turns left into forward.
    ExpectNear(math::FromEuler({0, 90, 90}) * math::Up, math::Forward);
    // X before Y: pitch sends forward down, and yaw leaves down alone.
    ExpectNear(math::FromEuler({90, 90, 0}) * math::Forward, math::Down);
}

// Angles are in degrees, as pitch, yaw and roll. The two triples may differ in all three numbers
// and still mean one rotation: pitch 100 reads back as 80 with yaw and roll both 180.
struct EulerCase {
    Vec3 input;
    Vec3 readBack;
};

class EulerReadBackTest : public testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBackTest, ReadsBackIn0To360AndGivesTheSameRotation) {
    const EulerCase& c = GetParam();
    const Quat q = math::FromEuler(c.input);
    const Vec3 e = math::ToEuler(q);
    ExpectInZeroTo360(e);
    ExpectSameAngles(e, c.readBack);
    // Comparing rotations catches a triple that is in range but wrong. At pitch 90 yaw and roll
    // turn about the same line, so (90, 30, 20) and (90, 10, 0) must agree here.
    EXPECT_LT(math::Angle(q, math::FromEuler(e)), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EulerReadBackTest,
    testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                    EulerCase{{-10, -20, -30}, {350, 340, 330}}, EulerCase{{370, 400, 720}, {10, 40, 0}},
                    EulerCase{{359.5f, 0.5f, 180}, {359.5f, 0.5f, 180}},
                    EulerCase{{45, 270, 90}, {45, 270, 90}},
                    EulerCase{{-90, 0, -90}, {270, 270, 0}},  // a label turned flat, roll folded into yaw
                    EulerCase{{89, 10, 20}, {89, 10, 20}},    // just short of the pole
                    EulerCase{{90, 30, 0}, {90, 30, 0}},      // on the poles only yaw -+ roll is defined
                    EulerCase{{90, 30, 20}, {90, 10, 0}}, EulerCase{{-90, 30, 20}, {270, 50, 0}},
                    EulerCase{{180, 0, 0}, {0, 180, 180}},  // pitch is read back within -90..90
                    EulerCase{{100, 0, 0}, {80, 180, 180}}));

// The triples themselves can't be compared, as an input of 370 comes back as 10; only the rotation
// has to survive. The assertion ends the test at the first bad input and prints it.
TEST(RotationTest, RandomRotationsSurviveTheRoundTrip) {
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        const Vec3 input{random.Range(-720.0f, 720.0f), random.Range(-720.0f, 720.0f),
                         random.Range(-720.0f, 720.0f)};
        const Quat q = math::FromEuler(input);
        const Vec3 e = math::ToEuler(q);
        ExpectInZeroTo360(e);
        ASSERT_LT(math::Angle(q, math::FromEuler(e)), 1e-2f) << input.x << " " << input.y << " " << input.z;
    }
}

TEST(RotationTest, WrapDegreesMapsInto0To360) {
    EXPECT_EQ(math::WrapDegrees(360.0f), 0.0f);
    EXPECT_EQ(math::WrapDegrees(-90.0f), 270.0f);
    EXPECT_EQ(math::WrapDegrees(725.0f), 5.0f);
    EXPECT_EQ(math::WrapDegrees(-1e-7f), 0.0f);  // would round up to 360
    // Negative zero compares equal to zero, so only the sign bit can show that it was normalised.
    EXPECT_FALSE(std::signbit(math::WrapDegrees(-0.0f)));
}

TEST(RotationTest, LookRotationPointsPlusZAlongForward) {
    EXPECT_EQ(math::LookRotation(math::Forward), math::Identity);
    // A zero vector has no direction; it must give the identity, not the NaNs that normalising it
    // would produce.
    EXPECT_EQ(math::LookRotation(math::Zero), math::Identity);
    ExpectSameAngles(math::ToEuler(math::LookRotation({3, 0, 0})), {0, 90, 0});
    ExpectSameAngles(math::ToEuler(math::LookRotation(math::Back)), {0, 180, 0});
    // Positive pitch tips the nose down, so looking straight up is -90, read back as 270.
    ExpectSameAngles(math::ToEuler(math::LookRotation(math::Up)), {270, 0, 0});
    ExpectSameAngles(math::ToEuler(math::LookRotation(math::Down)), {90, 0, 0});

    for (const Vec3 forward : {Vec3{1, 2, 3}, Vec3{-4, 0.5f, -1}, Vec3{0, -1, 0.01f}, Vec3{0, 5, 0}}) {
        const Quat q = math::LookRotation(forward);
        ExpectNear(q * math::Forward, glm::normalize(forward));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        // Leaves out only the straight-up direction, where the rotated up vector lies flat and its
        // dot product with world up is about zero, not positive.
        if (std::abs(forward.y) < 4.0f) {
            EXPECT_NEAR(glm::dot(q * math::Right, math::Up), 0.0f, 1e-5f);  // no roll
            EXPECT_GT(glm::dot(q * math::Up, math::Up), 0.0f);              // upright
        }
    }
}

TEST(RotationTest, LookRotationHonoursTheUpHint) {
    // Facing a camera with an upside-down hint, as world-space labels do.
    const Quat q = math::LookRotation(math::Forward, math::Down);
    ExpectNear(q * math::Forward, math::Forward);
    ExpectNear(q * math::Up, math::Down);
    ExpectNear(q * math::Right, math::Left);
}

// From yaw 10 to 270 is 260 degrees one way and 100 the other. Halfway along the short way is 10 -
// 50 = -40, read back as 320. At the midpoint both interpolations agree, so one expectation serves
// them both.
TEST(RotationTest, SlerpAndNLerpClampTheirFactorAndTakeTheShortWay) {
    const Quat a = math::FromEuler({0, 10, 0});
    const Quat b = math::FromEuler({0, 270, 0});  // 100 degrees away the short way
    for (auto interpolate : {&math::Slerp, &math::NLerp}) {
        EXPECT_LT(math::Angle(interpolate(a, b, 2.0f), b), 1e-3f);
        EXPECT_LT(math::Angle(interpolate(a, b, -1.0f), a), 1e-3f);
        const Quat mid = interpolate(a, b, 0.5f);
        EXPECT_NEAR(math::Angle(a, mid), 50.0f, 1e-2f);
        ExpectSameAngles(math::ToEuler(mid), {0, 320, 0}, 1e-2f);
    }
}

TEST(RotationTest, RotateTowardsCapsTheTurnAndLandsExactly) {
    const Quat from = math::Identity;
    const Quat to = math::FromEuler({0, 90, 0});
    const Quat step = math::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(math::Angle(from, step), 30.0f, 1e-3f);
    EXPECT_NEAR(math::Angle(step, to), 60.0f, 1e-3f);
    // A cap equal to or above the remaining angle must return the target itself, free of rounding.
    // A zero or negative cap must leave the start untouched and not turn away from the target.
    EXPECT_EQ(math::RotateTowards(from, to, 90.0f), to);
    EXPECT_EQ(math::RotateTowards(from, to, 1000.0f), to);
    EXPECT_EQ(math::RotateTowards(from, to, 0.0f), from);
    EXPECT_EQ(math::RotateTowards(from, to, -5.0f), from);
}

TEST(RotationTest, AngleIsExactForSmallTurnsAndIgnoresTheQuaternionSign) {
    const Quat q = math::FromEuler({20, 30, 40});
    EXPECT_EQ(math::Angle(q, q), 0.0f);
    EXPECT_NEAR(math::Angle(q, -q), 0.0f, 1e-4f);
    // The cosine of half this angle differs from 1 by about 4e-9, which a float can't hold, so a
    // plain arccosine of the dot product would give 0 and fail here.
    EXPECT_NEAR(math::Angle(math::Identity, math::AngleAxis(0.01f, math::Up)), 0.01f, 1e-4f);
    EXPECT_NEAR(math::Angle(math::Identity, math::AngleAxis(180.0f, math::Right)), 180.0f, 1e-3f);
    EXPECT_NEAR(math::Angle(math::Forward, Vec3{1, 0, 1}), 45.0f, 1e-4f);
    EXPECT_EQ(math::Angle(math::Zero, math::Up), 0.0f);
}
}  // namespace
