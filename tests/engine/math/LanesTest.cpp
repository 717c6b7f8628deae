/*
 * Holds the lane versions of the quaternion operations to glm's own results. A set of special and
 * random quaternions goes through each operation twice, once converted to lanes and back and once
 * through glm, and the two must agree in every bit.
 */
#include "engine/math/Lanes.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <random>
#include <vector>

#include "tests/support/SameBits.h"

namespace {

// Starts with awkward inputs: the identity, its negative with mixed zero signs, a half turn, the
// all-zero quaternion and one with equal magnitudes. Random ones follow, each both raw and
// normalised, so inputs of other than unit length are covered too.
std::vector<glm::quat> Rotations() {
    std::vector<glm::quat> rotations = {
        glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::quat(-1.0f, -0.0f, 0.0f, -0.0f),
        glm::quat(-0.0f, 0.0f, -1.0f, 0.0f), glm::quat(0.0f, 0.0f, 0.0f, 0.0f),
        glm::quat(0.5f, -0.5f, 0.5f, -0.5f)};
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < 40; ++i) {
        const glm::quat raw(unit(random), unit(random), unit(random), unit(random));
        rotations.push_back(raw);
        rotations.push_back(glm::normalize(raw));
    }
    return rotations;
}
}  // namespace

// Transforms turn through these every step: they must be glm's results to the bit, signed
// zeros included, or play drifts.
TEST(LanesTest, QuaternionProductNormalizeAndInverseAreGlmsBitForBit) {
    const std::vector<glm::quat> rotations = Rotations();
    for (const glm::quat& a : rotations) {
        EXPECT_TRUE(SameBits(math::ToQuat(math::QuatNormalize(math::ToLanes(a))), glm::normalize(a)));
        // The inverse divides by this dot product, so the zero quaternion has none to compare.
        if (glm::dot(a, a) > 0.0f) {
            EXPECT_TRUE(SameBits(math::ToQuat(math::QuatInverse(math::ToLanes(a))), glm::inverse(a)));
        }
        // Both orders of each pair are visited, as a * b and b * a differ in general.
        for (const glm::quat& b : rotations) {
            EXPECT_TRUE(SameBits(math::ToQuat(math::QuatProduct(math::ToLanes(a), math::ToLanes(b))), a * b));
            const float lanesDot = math::QuatDot(math::ToLanes(a), math::ToLanes(b));
            const float glmDot = glm::dot(a, b);
            EXPECT_TRUE(SameBits(lanesDot, glmDot));
        }
    }
}
