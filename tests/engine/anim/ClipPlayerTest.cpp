/*
 * These tests drive a clip player through a scene's frame steps and check the scale it gives its
 * object. Each one starts a clip, advances the scene by fixed frames or deactivates the object,
 * then reads both the playing state and the object's local scale. The rule under test is that
 * however a pulse ends, the object is back on the exact scale it had before.
 */
#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 0.05f;

class ClipPlayerTest : public testing::Test {
  protected:
    ClipPlayerTest() : building(scene.CreateObject("Building")), player(building.AddComponent<ClipPlayer>()) {
        // A starting scale of 2 tells a real return to the start apart from a reset to 1.
        building.transform().SetLocalScale(glm::vec3(2.0f));
        // The pulse lasts 0.5 s, ten frames of kFrame, and peaks at 1.2 times the starting scale:
        // 2 x 1.2 = 2.4.
        player.AddScalePulse("BuildingUnlock", 0.5f, 1.2f);
    }

    float ScaleX() const { return building.transform().LocalScale().x; }

    // Must stay declared first: members are initialised in declaration order, and the two
    // references below are taken from this scene.
    Scene scene;
    GameObject& building;
    ClipPlayer& player;
};

TEST_F(ClipPlayerTest, PulsesOverItsDurationAndEndsOnTheStartingScale) {
    player.Play("BuildingUnlock");
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.PlayingClip(), "BuildingUnlock");
    float peak = 0.0f;
    for (int frame = 0; frame < 9; ++frame) {
        scene.Frame(kFrame);
        peak = std::max(peak, ScaleX());
    }
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(peak, 2.4f, 1e-4f);  // frame 5 of 10 is the half-way point
    scene.Frame(kFrame);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(building.transform().LocalScale(), glm::vec3(2.0f));
}

TEST_F(ClipPlayerTest, ReplayMidPulseRestartsFromTheStartingScale) {
    player.Play("BuildingUnlock");
    scene.Frame(kFrame);
    scene.Frame(kFrame);
    // Two frames in, the scale is above 2. Taking that as the new start would leave the object too
    // large at the end.
    player.Play("BuildingUnlock");
    for (int frame = 0; frame < 10; ++frame) scene.Frame(kFrame);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(building.transform().LocalScale(), glm::vec3(2.0f));
}

TEST_F(ClipPlayerTest, DeactivationEndsTheClipOnTheStartingScale) {
    player.Play("BuildingUnlock");
    scene.Frame(kFrame);
    // No frame runs before the checks, so the scale has to be restored without waiting for the
    // next step.
    building.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(building.transform().LocalScale(), glm::vec3(2.0f));
}

TEST_F(ClipPlayerTest, UnknownClipIsLoggedOnceAndIgnored) {
    player.Play("AreaUnlock");
    player.Play("AreaUnlock");
    EXPECT_FALSE(player.IsPlaying());
    // Comparing the whole log also proves that nothing else was written to it.
    EXPECT_EQ(scene.GetLog().Lines(),
              (std::vector<std::string>{"ClipPlayer on \"Building\": no clip named \"AreaUnlock\""}));
}

}  // namespace
