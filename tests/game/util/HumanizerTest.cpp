/*
 * Checks the text Humanize makes of money amounts, from zero up to the largest float and the
 * non-finite values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/util/Humanizer.h"

using Extensions::Humanizer::Humanize;

namespace {

TEST(HumanizerTest, ShortensMoneyAmounts) {
    struct Case {
        float value;
        const char* text;
    };
    // From 900 up, the amount moves to the next unit and its decimal is cut, not rounded: 1999 is
    // 1.999K and prints "1.9K". Below 900 it is rounded, so 12.25 gives "12.3". Negative amounts
    // keep their plain form however large.
    const Case cases[] = {
        {0, "0"},           {1, "1"},          {899, "899"},     {899.5f, "899.5"}, {900, "0.9K"},
        {950, "0.9K"},      {1000, "1K"},      {1250, "1.2K"},   {1500, "1.5K"},    {1999, "1.9K"},
        {12.34f, "12.3"},   {12.25f, "12.3"},  {0.05f, "0.1"},   {-5, "-5"},        {-1500, "-1500"},
        {-12.34f, "-12.3"}, {1234567, "1.2M"}, {900000, "0.9M"}, {999999, "0.9M"},  {1000000, "1M"},
        {1e9f, "1B"},       {1e12f, "1T"},     {1e15f, "1aa"},   {1e18f, "1ab"},    {2.5e20f, "250ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(Humanize(c.value), c.text) << c.value;
}

TEST(HumanizerTest, LargestFloatStaysWithinTheSuffixTable) {
    // 3.4e38 is 340.28 units of 1000^12, suffix 12 of 56.
    EXPECT_EQ(Humanize(std::numeric_limits<float>::max()), "340.2ah");
}

TEST(HumanizerTest, NonFiniteAmountsPrintPlainly) {
    // Infinity can't be brought under 900 by dividing, so it needs a plain result of its own.
    EXPECT_EQ(Humanize(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(Humanize(-std::numeric_limits<float>::infinity()), "-inf");
    EXPECT_EQ(Humanize(std::numeric_limits<float>::quiet_NaN()), "nan");
}

}  // namespace
