/*
 * Builds a started game on services rooted in a new temporary folder, and destroys the game before
 * deleting that folder.
 */
#include "bench/BenchGame.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

BenchGame::BenchGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-bench-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then names the folder it created.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    preferences_ = std::make_unique<PreferenceStore>(root_ / "prefs.json", LogSink{});
    preferences_->WriteThrough(writer_);
    analytics_ = std::make_unique<AnalyticsClient>(root_ / "events.jsonl", LogSink{});
    GameOptions options;
    options.dataFolder = root_ / "data";
    GameLoad load = Game::Create(options, {*preferences_, writer_, *analytics_, haptics_, audio_});
    if (!load.game) throw std::runtime_error(load.faults.front().message);
    game_ = std::move(load.game);
    game_->Start();
}

BenchGame::~BenchGame() {
    game_.reset();
    // Takes a failed deletion's error instead of an exception, which would end the program on
    // leaving a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}
