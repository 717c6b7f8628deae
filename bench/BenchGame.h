#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Game.h"

// The authored town in a temporary data folder, started, headless and silent; the folder goes
// with it.
class BenchGame {
  public:
    BenchGame();
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    Game& GetGame() { return *game_; }

  private:
    std::filesystem::path root_;
    FileWriter writer_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<AnalyticsClient> analytics_;
    Haptics haptics_;
    AudioDevice audio_ = AudioDevice::OpenSilent();
    std::unique_ptr<Game> game_;
};
