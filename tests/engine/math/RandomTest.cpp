/*
 * Tests the seeded random generator: its sequence must repeat for a seed, and its ranges must keep
 * their ends. The range checks draw many values from fixed seeds, so a run gives the same result
 * each time, and the statistical limits leave room for ordinary scatter. Float ranges may include
 * both bounds, while integer ranges leave out the second one.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

namespace {

TEST(RandomTest, ASeedGivesTheSameSequenceEverywhere) {
    // Pinned outputs: a change here changes every seeded run of the game.
    Random random(42);
    // The braces matter: a braced list is evaluated left to right, so the four draws are stored in
    // sequence order.
    const std::array<std::uint32_t, 4> expected{random.NextUInt(), random.NextUInt(), random.NextUInt(),
                                                random.NextUInt()};
    Random again(42);
    for (std::uint32_t value : expected) EXPECT_EQ(again.NextUInt(), value);
    Random other(43);
    EXPECT_NE(other.NextUInt(), expected[0]);

    // The three pinned calls share one generator, so adding or reordering a draw would shift the
    // later values.
    Random pinned(1);
    EXPECT_EQ(pinned.NextUInt(), 0x54352d7fU);
    EXPECT_EQ(pinned.Range(0, 100), 41);
    EXPECT_FLOAT_EQ(pinned.Value(), 0.028943839f);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    Random random(5);
    // Each starts on the far side of the range, so the first draw replaces both.
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The last 0.0001 at either end is 1/6000 of the width, so 100000 draws should land there
    // about 17 times.
    EXPECT_LT(low, 0.1001f);  // the whole range is covered
    EXPECT_GT(high, 0.6999f);
    EXPECT_EQ(random.Range(3.5f, 3.5f), 3.5f);
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Range(5.0f, 2.0f);  // reversed bounds work the same way
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 5.0f);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
}

TEST(RandomTest, IntRangeExcludesItsUpperEnd) {
    Random random(9);
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) {
        const int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++counts[static_cast<std::size_t>(v)];
    }
    // The expected scatter is about 82 (the root of 30000 x 1/3 x 2/3), so 400 is nearly five
    // times that.
    for (int count : counts) EXPECT_NEAR(count, 10000, 400);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(random.Range(0, 1), 0);
        const int negative = random.Range(-3, 0);
        ASSERT_GE(negative, -3);
        ASSERT_LE(negative, -1);
        // The width of this range, 2^32 - 1, does not fit in an int, so a plain signed subtraction
        // would overflow.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    // Equal bounds leave no value below the upper end; the bound itself is returned.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(RandomTest, ReversedIntRangeMirrorsIntoTheOpenLowerEnd) {
    Random random(11);
    // Indexed by the value itself, so slots 0 to 2 stay unused.
    std::array<int, 6> counts{};
    for (int i = 0; i < 3000; ++i) {
        const int v = random.Range(5, 2);  // 3, 4 or 5
        ASSERT_GT(v, 2);
        ASSERT_LE(v, 5);
        ++counts[static_cast<std::size_t>(v)];
    }
    EXPECT_GT(counts[3], 0);
    EXPECT_GT(counts[4], 0);
    EXPECT_GT(counts[5], 0);
}

TEST(RandomTest, InsideUnitSphereFillsTheBall) {
    Random random(13);
    math::Vec3 sum{0.0f};
    int outer = 0;
    for (int i = 0; i < 20000; ++i) {
        const math::Vec3 p = random.InsideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        sum += p;
        if (glm::length(p) > 0.9f) ++outer;
    }
    // Points spread evenly in all directions cancel out, so their mean must lie near the centre.
    EXPECT_LT(glm::length(sum / 20000.0f), 0.02f);
    // A uniform ball keeps 27% of its volume beyond radius 0.9.
    EXPECT_NEAR(outer / 20000.0f, 0.271f, 0.02f);
}

}  // namespace
