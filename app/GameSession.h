#pragma once
#include <functional>
#include <memory>

#include "app/AppOptions.h"
#include "app/GameIdentity.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/CacheFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LogSink.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Game.h"

// One run of the app: the platform services from the command line's data folder, and the game
// built on them. Headless runs (tests, scenarios, the bot) are silent; the windowed game opens
// the sound device. The services exist before the game, so a scenario can set preferences first
// (written at once); once the game exists, its files are written off the frame. Writes a kill
// interrupted are finished before anything reads the folder.
class GameSession {
  public:
    enum class Sound { Silent, Device };

    GameSession(const AppOptions& options, Sound sound, LogSink log);

    // Builds the game; on failure writes every fault to the log and returns false.
    bool CreateGame(std::function<void(SettingsAssets&)> adjustSettings = {});
    // A start reads the walkable mesh from the user's cache folder, else the one baked with the
    // build, else bakes it and keeps it in the cache. This bakes it in full, as for content the
    // build did not bake, and still leaves it in the cache for the next start.
    void BakeAfresh() { refreshNavCache_ = true; }
    // Starts as on a machine that never ran the game: the user's cache is neither read nor
    // written.
    void StartAsFirstRun() { navCacheFolder_.reset(); }
    // Bakes in full into `folder` alone, as the build does to ship the mesh.
    void BakeInto(std::filesystem::path folder) {
        navCacheFolder_ = std::move(folder);
        refreshNavCache_ = true;
        shippedNavFolder_.reset();
    }
    bool HasGame() const { return game_ != nullptr; }
    Game& GetGame() { return *game_; }

    PreferenceStore& Preferences() { return preferences_; }
    FileWriter& Writer() { return writer_; }
    Haptics& GetHaptics() { return haptics_; }
    AudioDevice& Audio() { return audio_; }
    const DataFolder& Folder() const { return folder_; }

  private:
    // The folder the build bakes the default town's mesh into; none in builds that do not.
    static std::optional<std::filesystem::path> ShippedNavFolder();
    // The command line's data folder, with the writes a killed run left unfinished done.
    static DataFolder OpenFolder(const AppOptions& options, const LogSink& log);

    const AppOptions& options_;
    std::optional<std::filesystem::path> navCacheFolder_ = CacheFolder::Default(kGameIdentity.folderName);
    std::optional<std::filesystem::path> shippedNavFolder_ = ShippedNavFolder();
    bool refreshNavCache_ = false;
    LogSink log_;
    // Before the stores it writes for: they wait for it as they close.
    FileWriter writer_;
    DataFolder folder_;
    PreferenceStore preferences_;
    AnalyticsClient analytics_;
    Haptics haptics_;
    AudioDevice audio_;
    std::unique_ptr<Game> game_;
};

void PrintToStderr(std::string_view line);
