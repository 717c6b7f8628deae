#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Game.h"

class FloatingJoystick;
class LevelManager;
class PlayerController;
class PlayerMovement;

// The whole game on the authored town, headless and silent, in a fresh temporary data folder,
// stepped with a fixed frame time; the rider and its joystick at hand.
class RiderFixture : public ::testing::Test {
  protected:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    RiderFixture();
    ~RiderFixture() override;

    // Builds and starts the game; fails the test (and returns false) if it cannot start.
    bool StartGame(std::function<void(SettingsAssets&)> adjustSettings = {});
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Writes a save file as a previous run would have left it (call before StartGame).
    void WriteSave(std::string_view fileName, std::string_view text);

    Scene& GetScene() { return game_->GetScene(); }
    LevelManager& Level();
    PlayerController& Rider();
    PlayerMovement& Movement();
    FloatingJoystick& Joystick();

  private:
    std::filesystem::path root_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<AnalyticsClient> analytics_;
    Haptics haptics_;
    AudioDevice audio_ = AudioDevice::OpenSilent();
    std::unique_ptr<Game> game_;
};
