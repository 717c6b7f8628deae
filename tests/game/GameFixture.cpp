/*
 * Builds, steps and tears down a game over services the fixture owns, so a game has to be gone
 * before the store, the writer or the folder under it is replaced. Each start goes through
 * CreateGame, which drops the previous game and passes the new one the store, writer, analytics,
 * haptics and audio; StartGame then reports the faults and starts it. The helpers that reopen the
 * preference store throw while a game exists, because that game was built on the store they would
 * replace.
 */
#include "tests/game/GameFixture.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PoolManager.h"
#include "game/economy/EconomyManager.h"
#include "tests/support/FileText.h"

namespace {

// Analytics time stamps that never move: runs are identical.
AnalyticsClient::Clocks FixedClocks() {
    // 56 years of 365 days, 490,560 hours after the epoch; the value only has to stay constant.
    // The steady clock stays at its own epoch, so the time between two readings is zero.
    return {[] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 56)); },
            [] { return std::chrono::steady_clock::time_point(); }};
}
}  // namespace

GameFixture::GameFixture() {
    // mkdtemp overwrites the six X's in place, so it needs a writable string, and it creates a new
    // directory, so fixtures running side by side never share one.
    std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-game-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    // Only named here, not created: WriteSave creates it when needed, and SaveFiles accepts that
    // it may be absent.
    dataFolder_ = root_ / "data";
    OpenPreferences();
    analytics_ = std::make_unique<AnalyticsClient>(root_ / "data.events.jsonl", LogSink{}, FixedClocks());
    options.townFile = std::filesystem::path(PIZZA_RIDER_SOURCE_DIR) / "tests/game/TestTown.json";
    options.dataFolder = dataFolder_;
}

GameFixture::~GameFixture() {
    // Members are destroyed only after this body, so without the reset the game would still exist
    // while its folder is deleted.
    game_.reset();
    // With an error code a failed removal is reported instead of thrown; an exception leaving a
    // destructor would end the whole test run.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::vector<JsonFault> GameFixture::CreateGame(std::function<void(SettingsAssets&)> adjustSettings) {
    game_.reset();
    // A copy, so that the adjustment of one start does not stick in `options` for the next. The
    // argument replaces any adjustSettings set there, even when it is empty.
    GameOptions gameOptions = options;
    gameOptions.adjustSettings = std::move(adjustSettings);
    GameLoad load = Game::Create(gameOptions, {*preferences_, *writer_, *analytics_, haptics, audio_});
    game_ = std::move(load.game);
    return load.faults;
}

bool GameFixture::StartGame(std::function<void(SettingsAssets&)> adjustSettings) {
    const std::vector<JsonFault> faults = CreateGame(std::move(adjustSettings));
    // ADD_FAILURE does not return, so the test output lists every fault before the null game ends
    // the start.
    for (const JsonFault& fault : faults) ADD_FAILURE() << fault.message;
    if (!game_) return false;
    game_->Start();
    return true;
}

void GameFixture::StopGame() {
    game_.reset();
}

void GameFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) game_->Frame(kFrameTime);
}

void GameFixture::StepSeconds(float seconds) {
    // Rounds up to whole frames: 0.02 s is 1.2 frames and steps 2. The small subtraction keeps a
    // quotient that float rounding left just above a whole number from costing an extra frame.
    Step(static_cast<int>(std::ceil(seconds / kFrameTime - 1e-4f)));
}

LevelManager& GameFixture::Level() {
    return Manager().LevelManager();
}
PoolManager& GameFixture::Pool() {
    return Manager().PoolManager();
}
DataManager& GameFixture::Data() {
    return Manager().DataManager();
}
EconomyManager& GameFixture::Economy() {
    return Manager().EconomyManager();
}

bool GameFixture::StartOnSave(std::string_view fileName, std::string_view text,
                              std::optional<std::string>& keptAside) {
    StopGame();
    // Also removes copies set aside by an earlier call, which the search below would otherwise
    // take for this one's.
    std::filesystem::remove_all(dataFolder_);
    WriteSave(fileName, text);
    const bool started = StartGame();
    // "/PlayerData.json" gives the prefix "PlayerData.json.broken-". If several files match, the
    // last in sorted order is returned.
    const std::string broken = std::filesystem::path(fileName).filename().string() + ".broken-";
    keptAside.reset();
    for (const std::string& file : SaveFiles())
        if (file.starts_with(broken)) keptAside = file;
    return started;
}

std::vector<std::string> GameFixture::SaveFiles() const {
    std::vector<std::string> names;
    // Iterating over a missing directory would throw; before the first save the answer is an empty
    // list.
    if (!std::filesystem::exists(dataFolder_)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string GameFixture::ReadSave(std::string_view fileName) const {
    // Save names may start with a slash, as "/PlayerData.json" does. Joining an absolute path
    // would discard the data folder, so the root is stripped first.
    return Slurp(dataFolder_ / std::filesystem::path(fileName).relative_path());
}

void GameFixture::WriteSave(std::string_view fileName, std::string_view text) {
    std::filesystem::create_directories(dataFolder_);
    // The temporary stream closes at the end of the statement, so a game started next finds the
    // text in the file.
    std::ofstream(dataFolder_ / std::filesystem::path(fileName).relative_path(), std::ios::binary) << text;
}

void GameFixture::OpenPreferences() {
    // Closes the old store first; assignment alone would construct the new one while the old is
    // still open on the same file.
    preferences_.reset();
    preferences_ = std::make_unique<PreferenceStore>(
        root_ / "data.prefs.json", [this](std::string_view line) { preferenceLog_.emplace_back(line); },
        AtomicFile::Durability::SurvivesCrash, preferenceWriteDelay_);
    preferences_->WriteThrough(*writer_);
}

void GameFixture::WriteOnAThread() {
    if (game_) throw std::logic_error("WriteOnAThread: the writer of a running game");
    // The store has to close while the writer it writes through still exists.
    preferences_.reset();
    writer_ = std::make_unique<FileWriter>(FileWriter::Mode::Thread);
    OpenPreferences();
}

void GameFixture::DelayPreferenceWrites(PreferenceStore::Clock::duration delay) {
    if (game_) throw std::logic_error("DelayPreferenceWrites: the preferences of a running game");
    preferenceWriteDelay_ = delay;
    // The store takes its delay when it is constructed, so a new delay needs a new store.
    OpenPreferences();
}

void GameFixture::WritePreferences(std::string_view text) {
    if (game_) throw std::logic_error("WritePreferences: the preferences of a running game");
    std::ofstream(root_ / "data.prefs.json", std::ios::binary) << text;
    OpenPreferences();
}

void GameFixture::RemovePreferenceFiles() {
    if (game_) throw std::logic_error("RemovePreferenceFiles: the preferences of a running game");
    for (const auto& entry : std::filesystem::directory_iterator(root_))
        if (entry.path().filename().string().starts_with("data.prefs.json")) std::filesystem::remove(entry);
}

std::string GameFixture::ReadAnalyticsEvents() const {
    return Slurp(analytics_->File());
}
