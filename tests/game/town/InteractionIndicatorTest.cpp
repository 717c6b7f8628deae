/*
 * Drives an indicator by hand and checks how its transform and sprite ease toward targets picked
 * by two flags. A test sets whether the player is inside and whether the content is enough, calls
 * Step with a frame time of its choice, then reads scale and colour back from the marker object.
 * No scene frame runs, so Step is what moves the values. The steps build on each other: each one
 * starts from the scale and colour the last one left.
 */
#include "game/town/InteractionIndicator.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace {
const math::Color kEnough{0.1f, 0.9f, 0.2f, 1.0f};
// Alpha 0.8 differs from the resting alpha of 1, so the fourth channel has to ease along with the
// other three.
const math::Color kNotEnough{0.9f, 0.1f, 0.1f, 0.8f};
const math::Vec3 kEnteredScale{1.4f, 1.4f, 1.0f};

// A site's indicator with authored targets, resting at its exit state.
struct IndicatorFixture : ::testing::Test {
    // The scene has to stay declared ahead of marker, because members are initialised in
    // declaration order and marker is created in it.
    Scene scene;
    GameObject& marker = scene.CreateObject("Indicator");
    InteractionIndicator indicator;

    // Exit colour and scale keep their defaults, white and full size, which is what the tests
    // compare against after leaving.
    IndicatorFixture() {
        indicator.interactionIndicatorTransform = &marker.transform();
        indicator.interactionIndicatorSprite = &marker.AddComponent<SpriteRenderer>();
        indicator.interactionParameters.enteredColorEnough = kEnough;
        indicator.interactionParameters.enteredColorNotEnough = kNotEnough;
        indicator.interactionParameters.enteredLocalScale = kEnteredScale;
    }
    math::Vec3 Scale() const { return marker.transform().LocalScale(); }
    math::Color Color() const { return indicator.interactionIndicatorSprite->Color(); }
};

void ExpectNear(math::Vec3 actual, math::Vec3 expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "axis " << i;
}
void ExpectNear(math::Color actual, math::Color expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "channel " << i;
}
}  // namespace

TEST(InteractionSpriteParametersTest, DefaultsShrinkToNothingAndTintGreenInsideAndRestWhiteAtFullSize) {
    const InteractionSpriteParameters defaults;
    EXPECT_EQ(defaults.enteredColorEnough, math::Color(0, 1, 0, 1));
    EXPECT_EQ(defaults.enteredColorNotEnough, math::Color(0, 1, 0, 1));
    EXPECT_EQ(defaults.enteredLocalScale, math::Vec3(0, 0, 0));
    EXPECT_EQ(defaults.exitColor, math::Color(1, 1, 1, 1));
    EXPECT_EQ(defaults.exitLocalScale, math::Vec3(1, 1, 1));
}

TEST_F(IndicatorFixture, TargetsFollowTheEnteredAndEnoughFlags) {
    struct Case {
        bool entered;
        bool enough;
        math::Vec3 scale;
        math::Color color;
    };
    // The enough flag picks a colour just while the player is inside; the two outside rows expect
    // the same result. The scale depends on the entered flag alone.
    const Case cases[] = {
        {true, true, kEnteredScale, kEnough},
        {true, false, kEnteredScale, kNotEnough},
        {false, true, math::One, math::Color(1, 1, 1, 1)},
        {false, false, math::One, math::Color(1, 1, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entered " << c.entered << ", enough " << c.enough);
        indicator.isPlayerEntered = c.entered;
        indicator.isPlayersContentEnough = c.enough;
        EXPECT_EQ(indicator.TargetScale(), c.scale);
        EXPECT_EQ(indicator.TargetColor(), c.color);
    }
}

TEST_F(IndicatorFixture, EachFrameRemovesNineTimesTheFrameTimeOfTheRemainingDifference) {
    indicator.isPlayerEntered = true;
    indicator.isPlayersContentEnough = false;
    const float frame = 1.0f / 60.0f;
    const float t = frame * 9.0f;  // 15% at 60 frames per second
    indicator.Step(frame);
    // With t = 0.15 the x scale goes from 1 to 1 + 0.4 * 0.15 = 1.06, and green from 1 to 1 - 0.9
    // * 0.15 = 0.865.
    ExpectNear(Scale(), math::One + (kEnteredScale - math::One) * t);
    ExpectNear(Color(), math::Color(1, 1, 1, 1) + (kNotEnough - math::Color(1, 1, 1, 1)) * t);

    // The second step takes its share of what is left, not of the full distance: x goes from 1.06
    // to 1.06 + 0.34 * 0.15 = 1.111.
    const math::Vec3 before = Scale();
    indicator.Step(frame);
    ExpectNear(Scale(), before + (kEnteredScale - before) * t);
}

TEST_F(IndicatorFixture, AFrameOfANinthOfASecondOrLongerLandsOnTheTargetsAtOnce) {
    // Nine times these times gives 1, 2.25 and 18. Without a cap at 1 the longer two would shoot
    // past the target, so the checks here are exact.
    for (const float frame : {1.0f / 9.0f, 0.25f, 2.0f}) {
        SCOPED_TRACE(frame);
        indicator.isPlayerEntered = true;
        indicator.isPlayersContentEnough = true;
        indicator.Step(frame);
        EXPECT_EQ(Scale(), kEnteredScale);
        EXPECT_EQ(Color(), kEnough);
        indicator.isPlayerEntered = false;
        indicator.Step(frame);
        EXPECT_EQ(Scale(), math::One);
        EXPECT_EQ(Color(), math::Color(1, 1, 1, 1));
    }
}

TEST_F(IndicatorFixture, LeavingEasesBackToTheExitStateWhateverTheEnoughFlagSays) {
    indicator.isPlayerEntered = true;
    indicator.isPlayersContentEnough = false;
    indicator.Step(1.0f);
    indicator.isPlayerEntered = false;
    // Each frame keeps 85% of the gap, so after 120 frames about 3e-9 of it is left, well inside
    // the tolerance.
    for (int frame = 0; frame < 120; ++frame) indicator.Step(1.0f / 60.0f);
    ExpectNear(Scale(), math::One);
    ExpectNear(Color(), math::Color(1, 1, 1, 1));
    // Easing alone would stall a rounding short of the targets; the marker comes to rest on them.
    for (int frame = 0; frame < 600; ++frame) indicator.Step(1.0f / 60.0f);
    EXPECT_EQ(Scale(), math::One);
    EXPECT_EQ(Color(), math::Color(1, 1, 1, 1));
}

TEST_F(IndicatorFixture, TheStepRunsOnAHiddenIndicatorToo) {
    // Step is called directly here, so this covers the step itself on an inactive object, not
    // whether a scene would call it.
    marker.SetActive(false);
    indicator.isPlayerEntered = true;
    indicator.Step(1.0f);
    EXPECT_EQ(Scale(), kEnteredScale);
}
