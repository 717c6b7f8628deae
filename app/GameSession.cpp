#include "app/GameSession.h"

#include <iostream>

#include "app/GameIdentity.h"

void PrintToStderr(std::string_view line) {
    std::cerr << line << '\n';
}

std::optional<std::filesystem::path> GameSession::ShippedNavFolder() {
#ifdef PIZZA_RIDER_BAKED_NAV_DIR
    return std::filesystem::path(PIZZA_RIDER_BAKED_NAV_DIR);
#else
    return std::nullopt;
#endif
}

GameSession::GameSession(const AppOptions& options, Sound sound, LogSink log)
    : options_(options),
      log_(std::move(log)),
      folder_(DataFolder::Resolve(options.dataDir, kGameIdentity)),
      preferences_(PreferenceStore::BesideDataFolder(folder_, log_)),
      analytics_(AnalyticsClient::BesideDataFolder(folder_, log_)),
      audio_(sound == Sound::Silent ? AudioDevice::OpenSilent() : AudioDevice::OpenDefault(log_)) {}

bool GameSession::CreateGame(std::function<void(SettingsAssets&)> adjustSettings) {
    GameOptions gameOptions;
    gameOptions.dataFolder = folder_.Root();
    gameOptions.seed = options_.seed;
    gameOptions.navCacheFolder = navCacheFolder_;
    gameOptions.refreshNavCache = refreshNavCache_;
    gameOptions.shippedNavFolder = shippedNavFolder_;
    if (options_.contentDir) gameOptions.contentFolder = *options_.contentDir;
    gameOptions.adjustSettings = std::move(adjustSettings);
    GameLoad load = Game::Create(gameOptions, {preferences_, analytics_, haptics_, audio_});
    if (!load.game) {
        for (const JsonFault& fault : load.faults) log_(fault.message);
        log_("pizza-rider: the game cannot start");
        return false;
    }
    game_ = std::move(load.game);
    game_->GetScene().GetLog().SetSink(log_);
    return true;
}
