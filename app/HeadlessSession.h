#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/AppOptions.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Game.h"

// The platform services of a headless run (data folder, preferences, analytics, haptics and the
// silent audio device) and, once created, the game running on them. The scenario runner and the
// bot use it too.
class HeadlessSession {
  public:
    explicit HeadlessSession(const AppOptions& options);

    PreferenceStore& Preferences() { return preferences_; }
    Haptics& GetHaptics() { return haptics_; }
    const DataFolder& Folder() const { return folder_; }

    // Builds the game; on failure prints every fault to stderr and returns false.
    bool CreateGame(std::function<void(SettingsAssets&)> adjustSettings = {});
    Game& GetGame() { return *game_; }
    bool HasGame() const { return game_ != nullptr; }

  private:
    const AppOptions& options_;
    DataFolder folder_;
    PreferenceStore preferences_;
    AnalyticsClient analytics_;
    Haptics haptics_;
    AudioDevice audio_;
    std::unique_ptr<Game> game_;
};

void PrintToStderr(std::string_view line);
