#pragma once
#include <functional>
#include <memory>

#include "app/AppOptions.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/CacheFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LogSink.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Game.h"

// One run of the app: the platform services from the command line's data folder, and the game
// built on them. Headless runs (tests, scenarios, the bot) are silent; the windowed game opens
// the sound device. The services exist before the game, so a scenario can set preferences first.
class GameSession {
  public:
    enum class Sound { Silent, Device };

    GameSession(const AppOptions& options, Sound sound, LogSink log);

    // Builds the game; on failure writes every fault to the log and returns false.
    bool CreateGame(std::function<void(SettingsAssets&)> adjustSettings = {});
    // The walkable mesh is kept in the user's cache folder between runs. This bakes it in full
    // as a first start does, and still leaves it there for the next start.
    void BakeAfresh() { refreshNavCache_ = true; }
    bool HasGame() const { return game_ != nullptr; }
    Game& GetGame() { return *game_; }

    PreferenceStore& Preferences() { return preferences_; }
    Haptics& GetHaptics() { return haptics_; }
    AudioDevice& Audio() { return audio_; }
    const DataFolder& Folder() const { return folder_; }

  private:
    const AppOptions& options_;
    std::optional<std::filesystem::path> navCacheFolder_ = CacheFolder::Default();
    bool refreshNavCache_ = false;
    LogSink log_;
    DataFolder folder_;
    PreferenceStore preferences_;
    AnalyticsClient analytics_;
    Haptics haptics_;
    AudioDevice audio_;
    std::unique_ptr<Game> game_;
};

void PrintToStderr(std::string_view line);
