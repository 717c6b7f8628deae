/*
 * Brings up the services a game needs and then builds the game on them. The constructor finishes
 * interrupted writes before the stores open on the folder, and CreateGame hands those services to
 * Game::Create together with the options gathered so far. Choices about the walkable mesh
 * therefore have to be made on the session before CreateGame is called.
 */
#include "app/GameSession.h"

#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <iostream>

#include "app/GameIdentity.h"
#include "engine/platform/WriteJournal.h"
#include "engine/scene/GameObject.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"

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

namespace {
// For the kill test: the process ends itself at this step (counted from 1) of its purchases'
// writes, the moment a crash is worst at.
constexpr const char* kKillAtPurchaseStep = "PIZZA_RIDER_KILL_AT_PURCHASE_STEP";

// Returns an empty function when the variable is unset or blank, which CreateGame takes as nothing
// to install. The counter is shared because a std::function copies its lambda, and all copies must
// count the same steps.
WriteJournal::OnStep KillAtPurchaseStep() {
    const char* value = std::getenv(kKillAtPurchaseStep);
    if (!value || !*value) return {};
    const long step = std::strtol(value, nullptr, 10);
    return [step, counter = std::make_shared<std::atomic<long>>(0)](AtomicFile::Step,
                                                                    const std::filesystem::path&) {
        // SIGKILL cannot be caught, so no destructor or handler gets to tidy up. With a value of
        // 3, the third step ends the process.
        if (++*counter == step) ::raise(SIGKILL);
    };
}
}  // namespace

DataFolder GameSession::OpenFolder(const AppOptions& options, const LogSink& log) {
    DataFolder folder(DataFolder::Resolve(options.dataDir, kGameIdentity));
    if (const auto done = WriteJournal(folder.Beside(WriteJournal::kFileSuffix)).Recover(); done && log)
        log(*done);
    return folder;
}

// Members are initialised in the order the class declares them: log_ before folder_, and folder_
// before the stores that open beside it. Reordering the declarations would break this. The options
// are kept by reference and must outlive the session.
GameSession::GameSession(const AppOptions& options, Sound sound, LogSink log)
    : options_(options),
      log_(std::move(log)),
      folder_(OpenFolder(options, log_)),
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
    GameLoad load = Game::Create(gameOptions, {preferences_, writer_, analytics_, haptics_, audio_});
    if (!load.game) {
        for (const JsonFault& fault : load.faults) log_(fault.message);
        log_("pizza-rider: the game cannot start");
        return false;
    }
    game_ = std::move(load.game);
    game_->GetScene().GetLog().SetSink(log_);
    // Done only after the game has loaded; a failed load returns above and leaves the preferences
    // writing directly.
    preferences_.WriteThrough(writer_);
    if (auto onStep = KillAtPurchaseStep())
        game_->Manager().gameObject().GetComponent<DataManager>()->OnPurchaseStep(std::move(onStep));
    return true;
}
