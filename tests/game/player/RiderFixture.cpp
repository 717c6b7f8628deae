#include "tests/game/player/RiderFixture.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/ui/FloatingJoystick.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/player/JoystickInput.h"
#include "game/player/PlayerController.h"

namespace {
// Analytics time stamps that never move: runs are identical.
AnalyticsClient::Clocks FixedClocks() {
    return {[] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 56)); },
            [] { return std::chrono::steady_clock::time_point(); }};
}
}  // namespace

RiderFixture::RiderFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-rider-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    dataFolder_ = root_ / "data";
    preferences_ = std::make_unique<PreferenceStore>(root_ / "data.prefs.json", LogSink{});
    analytics_ = std::make_unique<AnalyticsClient>(root_ / "data.events.jsonl", LogSink{}, FixedClocks());
}

RiderFixture::~RiderFixture() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

bool RiderFixture::StartGame(std::function<void(SettingsAssets&)> adjustSettings) {
    GameOptions options;
    options.dataFolder = dataFolder_;
    options.adjustSettings = std::move(adjustSettings);
    GameLoad load = Game::Create(options, {*preferences_, *analytics_, haptics_, audio_});
    for (const JsonFault& fault : load.faults) ADD_FAILURE() << fault.message;
    game_ = std::move(load.game);
    if (!game_) return false;
    game_->Start();
    return true;
}

void RiderFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) game_->Frame(kFrameTime);
}

void RiderFixture::StepSeconds(float seconds) {
    Step(static_cast<int>(std::ceil(seconds / kFrameTime - 1e-4f)));
}

void RiderFixture::WriteSave(std::string_view fileName, std::string_view text) {
    std::filesystem::create_directories(dataFolder_);
    std::ofstream(dataFolder_ / fileName, std::ios::binary) << text;
}

LevelManager& RiderFixture::Level() {
    return game_->Manager().LevelManager();
}

PlayerController& RiderFixture::Rider() {
    return *Level().CurrentPlayer();
}

PlayerMovement& RiderFixture::Movement() {
    return *Rider().Movement();
}

FloatingJoystick& RiderFixture::Joystick() {
    return *FindOnScreenJoystick(GetScene());
}
