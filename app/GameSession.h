#pragma once
#include <memory>
#include <vector>

#include "app/AppOptions.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LogSink.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Game.h"

// One run of the app: the platform services, and the game built on them from the command line's
// data folder and seed. Headless runs are silent; the windowed game opens the sound device.
class GameSession {
  public:
    enum class Sound { Silent, Device };

    // Null, with the reasons written to `log`, when the game cannot start.
    static std::unique_ptr<GameSession> Open(const AppOptions& options, Sound sound, const LogSink& log);

    Game& GetGame() { return *game_; }
    Haptics& GetHaptics() { return haptics_; }
    AudioDevice& Audio() { return audio_; }

  private:
    GameSession(const AppOptions& options, Sound sound, const LogSink& log);

    DataFolder folder_;
    PreferenceStore preferences_;
    AnalyticsClient analytics_;
    Haptics haptics_;
    AudioDevice audio_;
    std::unique_ptr<Game> game_;
};
