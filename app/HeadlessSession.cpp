/*
 * Opens the services of a silent run and builds the game on them, with load faults and scene
 * messages going to stderr. Preferences can be set between the constructor and CreateGame.
 */
#include "app/HeadlessSession.h"

#include <iostream>

void PrintToStderr(std::string_view line) {
    std::cerr << line << '\n';
}

// The stores are built from folder_, so it must stay declared before them. options is kept by
// reference and must outlive the session.
HeadlessSession::HeadlessSession(const AppOptions& options)
    : options_(options),
      folder_(DataFolder::Resolve(options.dataDir)),
      preferences_(PreferenceStore::BesideDataFolder(folder_, PrintToStderr)),
      analytics_(AnalyticsClient::BesideDataFolder(folder_, PrintToStderr)),
      audio_(AudioDevice::OpenSilent()) {}

bool HeadlessSession::CreateGame(std::function<void(SettingsAssets&)> adjustSettings) {
    GameOptions gameOptions;
    gameOptions.dataFolder = folder_.Root();
    gameOptions.seed = options_.seed;
    gameOptions.adjustSettings = std::move(adjustSettings);
    GameLoad load = Game::Create(gameOptions, {preferences_, analytics_, haptics_, audio_});
    if (!load.game) {
        for (const JsonFault& fault : load.faults) std::cerr << fault.message << '\n';
        std::cerr << "pizza-rider: the game cannot start\n";
        return false;
    }
    game_ = std::move(load.game);
    game_->GetScene().GetLog().SetSink(PrintToStderr);
    return true;
}
