/*
 * Checks the easing curves through ApplyEase and the lookup of their names through ParseEase. One
 * array of curves serves two tests: the first walks it to check both ends of each curve, the last
 * compares its size with the number of distinct curves parsed. A new curve therefore has to go
 * into both the array and the list of names.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

constexpr std::array kAllEases{
    Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic, Ease::OutElastic, Ease::InBounce,   Ease::OutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : kAllEases) {
        EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f) << static_cast<int>(ease);
        // Progress past the end is held at 1, not extrapolated.
        EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f) << static_cast<int>(ease);
        // Continuous near both ends (within the curves' own steepness).
        EXPECT_NEAR(ApplyEase(ease, 1e-4f), 0.0f, 2e-3f) << static_cast<int>(ease);
        // A step of 1e-4 may move the value by at most 2e-3, an average slope of 20.
        EXPECT_NEAR(ApplyEase(ease, 1.0f - 1e-4f), 1.0f, 2e-3f) << static_cast<int>(ease);
    }
}

TEST(EaseTest, CurvesHaveTheirKnownShapes) {
    EXPECT_FLOAT_EQ(ApplyEase(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    // The first half is 2t², so 2 x 0.0625 = 0.125; the second half mirrors it, 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutSine, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutBounce, 0.5f), 0.765625f);
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
    EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0.0f);   // winds up first
    EXPECT_GT(ApplyEase(Ease::OutElastic, 0.15f), 1.0f);
}

TEST(EaseTest, ParsesTheNamesAuthoredInContent) {
    std::set<Ease> parsed;
    for (const char* name : {"Linear",     "InSine",    "OutSine",    "InOutSine",  "InQuad",   "OutQuad",
                             "InOutQuad",  "InCubic",   "OutCubic",   "InOutCubic", "InQuart",  "OutQuart",
                             "InOutQuart", "InExpo",    "OutExpo",    "InOutExpo",  "InBack",   "OutBack",
                             "InOutBack",  "InElastic", "OutElastic", "InBounce",   "OutBounce"}) {
        const std::optional<Ease> ease = ParseEase(name);
        // An ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(ease) << name;
        parsed.insert(*ease);
    }
    // The set drops duplicates, so two names that parse to the same curve would leave it too
    // small.
    EXPECT_EQ(parsed.size(), kAllEases.size());
    EXPECT_EQ(ParseEase("OutQuad"), Ease::OutQuad);
    // Names match by exact case; an unknown or empty one gives no curve.
    EXPECT_EQ(ParseEase("outquad"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
}

}  // namespace
