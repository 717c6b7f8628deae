/*
 * Samples the x scale of a pulsing element frame by frame. Linear easing makes the scale
 * proportional to time, so expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/ui/UIScaleYoyo.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(UIScaleYoyoTest, PulsesBetweenOneAndOnePointTwo) {
    Scene scene;
    GameObject& badge = scene.CreateObject("Badge");
    badge.AddComponent<UIScaleYoyo>(Ease::Linear);
    // Both start beyond the opposite end of the range, so the first sample replaces them.
    float low = 2.0f;
    float high = 0.0f;
    // 150 frames are 2.5 s, enough for swells of 0.6 s to reach both ends.
    for (int i = 0; i < 150; ++i) {
        scene.Frame(kFrame);
        low = std::min(low, badge.transform().LocalScale().x);
        high = std::max(high, badge.transform().LocalScale().x);
    }
    EXPECT_NEAR(low, 1.0f, 0.01f);
    EXPECT_NEAR(high, 1.2f, 0.01f);
}

TEST(UIScaleYoyoTest, ReEnabledElementRestartsFromScaleOne) {
    Scene scene;
    GameObject& badge = scene.CreateObject("Badge");
    badge.AddComponent<UIScaleYoyo>(Ease::Linear);
    for (int i = 0; i < 20; ++i) scene.Frame(kFrame);
    // After 20 frames, a third of a second, the scale is about 1 + 0.2 x 0.333 / 0.6 = 1.11.
    ASSERT_GT(badge.transform().LocalScale().x, 1.05f);
    badge.SetActive(false);
    for (int i = 0; i < 5; ++i) scene.Frame(kFrame);
    badge.SetActive(true);
    // Compared before any further frame, so the reset must not wait for the next update.
    EXPECT_EQ(badge.transform().LocalScale(), glm::vec3(1.0f));
    // One pulse only: a tenth of the 0.6 s swell after a tenth of its time.
    for (int i = 0; i < 6; ++i) scene.Frame(0.01f);
    EXPECT_NEAR(badge.transform().LocalScale().x, 1.02f, 1e-3f);
}

}  // namespace
