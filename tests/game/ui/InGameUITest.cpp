/*
 * Builds just the HUD in a bare scene and checks its heat gauge and its overheat warning, without
 * starting a game. Scene frames supply the elapsed time and drive the warning's fade and swell,
 * while the gauge moves when UpdateWarming is called. The tests sample values over many frames
 * because the warning keeps changing while it is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/HudBuilder.h"
#include "game/ui/InGameUI.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class InGameUITest : public testing::Test {
  protected:
    InGameUITest() : hud(BuildInGameUI(UiBuilder::ScreenCanvas(scene, "HUD"))) {}

    Image& Warning() const { return *hud.overheatedImage; }
    float WarningScale() const { return Warning().transform().LocalScale().x; }

    // The smallest and largest warning scale seen over the frames.
    std::pair<float, float> ScaleSpan(int frames) {
        // The value before the first frame counts too, so a scale left over from an earlier pulse
        // shows up in the span.
        float low = WarningScale();
        float high = low;
        for (int i = 0; i < frames; ++i) {
            scene.Frame(kFrame);
            low = std::min(low, WarningScale());
            high = std::max(high, WarningScale());
        }
        return {low, high};
    }

    Scene scene;
    InGameUI& hud;
};

TEST_F(InGameUITest, InitializeShowsThePanelWithTheWarningHidden) {
    // Hiding the panel first makes sure that Initialize is what shows it.
    hud.Hide();
    EXPECT_FALSE(hud.gameObject().ActiveSelf());
    hud.Initialize();
    EXPECT_TRUE(hud.gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Warning().gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(hud.warmingCapacityImage->FillAmount(), 0.0f);
}

TEST_F(InGameUITest, GaugeEasesTowardTheRatioAndNeverOvershootsFull) {
    // One physics tick of 0.02 s closes a fifth of the gap.
    scene.Frame(0.02f);
    // The ratio is 10 / 20 = 0.5 and the gauge starts at 0, so a fifth of the gap is 0.1.
    hud.UpdateWarming(10.0f, 20.0f);
    EXPECT_NEAR(hud.warmingCapacityImage->FillAmount(), 0.5f * 0.2f, 1e-4f);

    float previous = hud.warmingCapacityImage->FillAmount();
    for (int i = 0; i < 400; ++i) {
        // No frame runs in this loop, so the frame time stays 0.02 s and each call closes another
        // fifth: 0.1, then 0.28, and so on toward 1.
        hud.UpdateWarming(20.0f, 20.0f);
        const float fill = hud.warmingCapacityImage->FillAmount();
        EXPECT_GE(fill, previous);
        EXPECT_LE(fill, 1.0f);
        previous = fill;
    }
    EXPECT_NEAR(previous, 1.0f, 1e-3f);
}

TEST_F(InGameUITest, WarningFadesAndSwellsWhileShown) {
    hud.ShowOverheatedIndicator();
    EXPECT_TRUE(Warning().gameObject().ActiveInHierarchy());
    EXPECT_EQ(Warning().Color(), glm::vec4(1.0f));
    float lowestAlpha = 1.0f;
    for (int i = 0; i < 60; ++i) {
        scene.Frame(kFrame);
        lowestAlpha = std::min(lowestAlpha, Warning().Color().a);
        // Only alpha may fade; the colour has to stay white.
        EXPECT_EQ(glm::vec3(Warning().Color()), glm::vec3(1.0f));
    }
    EXPECT_NEAR(lowestAlpha, InGameUI::kWarningFadedAlpha, 0.02f);

    hud.DisableOverheatedIndicator();
    EXPECT_FALSE(Warning().gameObject().ActiveSelf());
    EXPECT_EQ(Warning().transform().LocalScale(), glm::vec3(1.0f));
    // The scale is back at 1 here, so a swell that was still running would move it in the next
    // frame.
    const float scaleAfter = WarningScale();
    scene.Frame(kFrame);
    EXPECT_EQ(WarningScale(), scaleAfter) << "the pulse must stop with the warning";
}

// Switched off in mid-swell and on again, or shown twice: one pulse, from 1 to 1.2 only.
TEST_F(InGameUITest, RepeatedWarningsPulseBetweenOneAndOnePointTwoOnly) {
    hud.ShowOverheatedIndicator();
    // Ten frames stop the pulse in mid-swell. A new pulse that started from that larger scale
    // could grow past 1.2.
    for (int i = 0; i < 10; ++i) scene.Frame(kFrame);
    hud.DisableOverheatedIndicator();
    hud.ShowOverheatedIndicator();
    for (int i = 0; i < 7; ++i) scene.Frame(kFrame);
    hud.ShowOverheatedIndicator();
    const auto [low, high] = ScaleSpan(120);
    EXPECT_GE(low, 1.0f - 1e-4f);
    EXPECT_LE(high, InGameUI::kWarningPulseScale + 1e-4f);
    // These two bounds prove that the warning really swings across nearly the full range; a scale
    // stuck at 1 would pass the two checks above.
    EXPECT_LT(low, 1.02f);
    EXPECT_GT(high, 1.18f);
    // The warning was shown three times, so tweens that were not stopped or reused would push the
    // count above two.
    EXPECT_EQ(scene.Tweens().ActiveCount(), 2) << "one fade and one swell, nothing left over";
}

}  // namespace
