/*
 * Checks the engine sound in two layers: the rule from stick deflection to target pitch, called
 * directly with numbers, and the controller that moves a playing source toward that pitch. The
 * second layer runs in a small scene with a silent device and no rider, and its frames advance
 * scene and device together.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/EngineLoops.h"
#include "game/data/MotorcycleProperties.h"
#include "game/player/PlayerSoundController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct PitchCase {
    float deflection;
    float pitch;
};

class EnginePitchRule : public testing::TestWithParam<PitchCase> {};

TEST_P(EnginePitchRule, TargetPitchFollowsTheDeflection) {
    EXPECT_FLOAT_EQ(PlayerSoundController::TargetPitch(GetParam().deflection), GetParam().pitch);
}

// Idle up to 0.3, then three times the deflection: just above the threshold lies below idle.
INSTANTIATE_TEST_SUITE_P(Deflections, EnginePitchRule,
                         testing::Values(PitchCase{0.0f, 1.0f}, PitchCase{0.15f, 1.0f}, PitchCase{0.3f, 1.0f},
                                         PitchCase{0.31f, 0.93f}, PitchCase{0.5f, 1.5f},
                                         PitchCase{1.0f, 3.0f}));

class PlayerSoundControllerTest : public testing::Test {
  protected:
    // A silent device needs no sound hardware, and its clock moves just when the test advances it.
    PlayerSoundControllerTest() : device(AudioDevice::OpenSilent()) {
        // Registered before Initialize, which finds the engine clip by its name.
        RegisterEngineLoops(scene.System<ClipLibrary>());
        joystick = &scene.CreateObject("Joystick").AddComponent<FloatingJoystick>();
        sound = &scene.CreateObject("Player").AddComponent<PlayerSoundController>();
        // The source has to be in place before Initialize, which puts the clip on it and starts
        // it.
        sound->source = device.CreateSource();
        sound->source->SetLoop(true);
        bike.MotorcycleName = "Chopper";
        bike.clip = "EngineChopper";
        sound->Initialize(nullptr, bike);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Frame(kFrame);
            // The device gets the same time step as the scene, so playback keeps pace with the
            // pitch changes.
            device.Advance(kFrame);
        }
    }

    Scene scene;
    AudioDevice device;
    FloatingJoystick* joystick = nullptr;
    PlayerSoundController* sound = nullptr;
    MotorcycleProperties bike;
};

TEST_F(PlayerSoundControllerTest, InitializePlaysTheMotorcyclesEngineClip) {
    ASSERT_NE(sound->currentClip, nullptr);
    EXPECT_EQ(sound->currentClip->Name(), "EngineChopper");
    EXPECT_EQ(sound->source->Clip(), sound->currentClip);
    // Two seconds of playback, after which the looping source must still be running.
    Frames(120);
    EXPECT_TRUE(sound->source->IsPlaying());

    MotorcycleProperties racing;
    racing.clip = "EngineRacing";
    sound->Initialize(nullptr, racing);
    EXPECT_EQ(sound->source->Clip()->Name(), "EngineRacing");
    EXPECT_TRUE(sound->source->IsPlaying());
}

TEST_F(PlayerSoundControllerTest, FullDeflectionForOneSecondBringsThePitchMostOfTheWayToThree) {
    joystick->SetAxesOverride(1.0f, 0.0f);
    Frames(60);
    // The pitch eases from 1 toward 3 and does not jump: 2.6 means at least 80% of the way after
    // one second, and staying below 3 shows it is still approaching.
    EXPECT_GT(sound->source->Pitch(), 2.6f);
    EXPECT_LT(sound->source->Pitch(), 3.0f);
}

TEST_F(PlayerSoundControllerTest, HiddenJoystickReadsZeroSoTheEngineFallsBackToIdle) {
    joystick->SetAxesOverride(0.0f, -1.0f);
    Frames(60);
    joystick->Hide();
    // The target drops back to 1, and four seconds are enough for the easing to come within a
    // thousandth of it.
    Frames(240);
    EXPECT_NEAR(sound->source->Pitch(), 1.0f, 1e-3f);
}

TEST_F(PlayerSoundControllerTest, AMotorcycleWithoutAKnownClipLeavesThePitchAlone) {
    MotorcycleProperties silent;
    silent.clip = "NoSuchClip";
    sound->Initialize(nullptr, silent);
    EXPECT_EQ(sound->currentClip, nullptr);
    joystick->SetAxesOverride(1.0f, 0.0f);
    Frames(30);
    // Full deflection would aim for 3, so a pitch still at 1 shows that the update is skipped
    // without a clip.
    EXPECT_FLOAT_EQ(sound->source->Pitch(), 1.0f);
}

}  // namespace
