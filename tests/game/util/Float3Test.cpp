/*
 * Tests Float3 as a value and as a hash key. Its equality departs from plain float comparison by
 * letting NaN equal NaN, so the hash has to follow the same rule or lookups in hashed containers
 * would miss.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "game/util/Float3.h"

using Extensions::Float3;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Float3Test, EqualityTreatsNaNAsEqualAndZerosAsEqual) {
    EXPECT_EQ(Float3(1, kNaN, 3), Float3(1, kNaN, 3));
    // Zeros of either sign compare equal, as they do for plain floats.
    EXPECT_EQ(Float3(0.0f, -0.0f, 0.0f), Float3(-0.0f, 0.0f, -0.0f));
    EXPECT_NE(Float3(1, kNaN, 3), Float3(1, 2, 3));
    EXPECT_NE(Float3(1, 2, 3), Float3(1, 2, 4));
    EXPECT_FALSE(Float3(1, 2, 3) != Float3(1, 2, 3));
    EXPECT_TRUE(Float3(kNaN, kNaN, kNaN).Equals(Float3(kNaN, kNaN, kNaN)));
}

TEST(Float3Test, HashIsTheSeededCombinationOfComponentBits) {
    // Fixed expected values hold the exact hash in place; a change of seed, mixing or component
    // order shows up here.
    EXPECT_EQ(Float3(0, 0, 0).GetHashCode(), 934029912);
    EXPECT_EQ(Float3(1, 2, 3).GetHashCode(), -1351865768);
    EXPECT_EQ(Float3(-1.5f, 0.25f, 100).GetHashCode(), -1733023144);
    // The two zeros differ in their sign bit, so hashing raw bits would break this.
    EXPECT_EQ(Float3(-0.0f, -0.0f, -0.0f).GetHashCode(), Float3(0, 0, 0).GetHashCode());
}

TEST(Float3Test, EqualValuesHashAlikeForEveryNaN) {
    // A NaN with its sign bit set and a different payload from kNaN, so its raw bits differ.
    const float negativeNaN = std::bit_cast<float>(0xFFC00001u);
    ASSERT_TRUE(std::isnan(negativeNaN));
    EXPECT_EQ(Float3(negativeNaN, 0, 0), Float3(kNaN, 0, 0));
    EXPECT_EQ(Float3(negativeNaN, 0, 0).GetHashCode(), Float3(kNaN, 0, 0).GetHashCode());

    std::unordered_set<Float3> keys{Float3(kNaN, 1, 2)};
    EXPECT_TRUE(keys.contains(Float3(negativeNaN, 1, 2)));
    EXPECT_TRUE(keys.insert(Float3(0, 0, 0)).second);
    // The insert is refused because -0 and 0 are one key.
    EXPECT_FALSE(keys.insert(Float3(-0.0f, 0, 0)).second);
}

TEST(Float3Test, ConvertsToAndFromVectors) {
    const Float3 value = Float3::FromVector3({1.5f, -2, 3});
    EXPECT_EQ(value.X(), 1.5f);
    EXPECT_EQ(value.Y(), -2.0f);
    EXPECT_EQ(value.Z(), 3.0f);
    EXPECT_EQ(value.ToVector3(), glm::vec3(1.5f, -2, 3));
}

}  // namespace
