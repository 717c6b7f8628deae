#include "app/GameSession.h"

GameSession::GameSession(const AppOptions& options, Sound sound, const LogSink& log)
    : folder_(DataFolder::Resolve(options.dataDir)),
      preferences_(PreferenceStore::BesideDataFolder(folder_, log)),
      analytics_(AnalyticsClient::BesideDataFolder(folder_, log)),
      audio_(sound == Sound::Silent ? AudioDevice::OpenSilent() : AudioDevice::OpenDefault(log)) {}

std::unique_ptr<GameSession> GameSession::Open(const AppOptions& options, Sound sound, const LogSink& log) {
    std::unique_ptr<GameSession> session(new GameSession(options, sound, log));
    GameOptions gameOptions;
    gameOptions.dataFolder = session->folder_.Root();
    gameOptions.seed = options.seed;
    GameLoad load = Game::Create(
        gameOptions, {session->preferences_, session->analytics_, session->haptics_, session->audio_});
    if (!load.game) {
        for (const JsonFault& fault : load.faults) log(fault.message);
        log("pizza-rider: the game cannot start");
        return nullptr;
    }
    session->game_ = std::move(load.game);
    session->game_->GetScene().GetLog().SetSink(log);
    return session;
}
