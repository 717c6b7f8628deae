#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/core/Game.h"
#include "game/player/JoystickInput.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The authored town in a temporary data folder, started.
class RiddenTown {
  public:
    RiddenTown() { joystick_ = FindOnScreenJoystick(town_.GetGame().GetScene()); }
    // The stick swept round in a slow circle: the rider turns, spins its wheels and heats up,
    // overheats and cools down again as the frames go by.
    void Frame(bool riding) {
        angle_ += kFrame * 0.8f;
        const float push = riding ? 1.0f : 0.0f;
        joystick_->SetAxesOverride(push * std::cos(angle_), push * std::sin(angle_));
        town_.GetGame().Frame(kFrame);
    }

  private:
    BenchGame town_;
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
