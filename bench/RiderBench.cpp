#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "bench/AllocationCounter.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/core/Game.h"
#include "game/player/JoystickInput.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The authored town in a temporary data folder, started.
class RiddenTown {
  public:
    RiddenTown() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        preferences_ = std::make_unique<PreferenceStore>(root_ / "prefs.json", LogSink{});
        analytics_ = std::make_unique<AnalyticsClient>(root_ / "events.jsonl", LogSink{});
        GameOptions options;
        options.dataFolder = root_ / "data";
        GameLoad load = Game::Create(options, {*preferences_, *analytics_, haptics_, audio_});
        if (!load.game) throw std::runtime_error(load.faults.front().message);
        game_ = std::move(load.game);
        game_->Start();
        joystick_ = FindOnScreenJoystick(game_->GetScene());
    }
    ~RiddenTown() {
        game_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // The stick swept round in a slow circle: the rider turns, spins its wheels and heats up,
    // overheats and cools down again as the frames go by.
    void Frame(bool riding) {
        angle_ += kFrame * 0.8f;
        const float push = riding ? 1.0f : 0.0f;
        joystick_->SetAxesOverride(push * std::cos(angle_), push * std::sin(angle_));
        game_->Frame(kFrame);
    }

  private:
    std::filesystem::path root_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<AnalyticsClient> analytics_;
    Haptics haptics_;
    AudioDevice audio_ = AudioDevice::OpenSilent();
    std::unique_ptr<Game> game_;
    FloatingJoystick* joystick_ = nullptr;
    float angle_ = 0.0f;
};

// One game frame of the whole town, with the rider riding (1) or standing (0).
void BM_TownFrameWithRider(benchmark::State& state) {
    RiddenTown town;
    const bool riding = state.range(0) != 0;
    for (int i = 0; i < 600; ++i) town.Frame(riding);  // through an overheat: every path warmed
    const auto before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        town.Frame(riding);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_TownFrameWithRider)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
