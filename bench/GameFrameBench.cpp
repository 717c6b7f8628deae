#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/FullTownSave.h"
#include "app/GameSession.h"
#include "bench/AllocationCounter.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/economy/MoneyBurst.h"

namespace {

// Thirty seconds of frames at 60 a second.
constexpr benchmark::IterationCount kMeasuredFrames = 1800;

constexpr int kWarmUpFrames = 60 * 60;  // a game minute: couriers out, guests seated
// Long enough for every pooled guest, box and pick-up the town uses to have been out once and
// for physics to have held the capped pile: after that only a new high (more guests out at
// once than ever before, say) makes the game allocate.
constexpr int kSteadyWarmUpFrames = 60 * 60 * 5;
constexpr int kLoosePickUps = 100;

std::filesystem::path MakeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-frame-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
}

// How many pick-ups may lie in the town before the oldest goes back to the pool.
enum class PileLimit {
    Loose,      // as `--headless --bench` has it: far above the loose ones, so the pile grows
    LooseOnly,  // the loose ones: each new payment sends the oldest back, the pile stays put
};

// The fully bought town with loose pick-ups, as `--headless --bench` measures it, warmed up.
class FullTown {
  public:
    FullTown(PileLimit limit, int warmUpFrames) {
        options_.dataDir = root_ / "data";
        WriteSave();
        session_.emplace(options_, GameSession::Sound::Silent, PrintToStderr);
        const auto settings = [limit](SettingsAssets& a) {
            AllowLoosePickUps(a, kLoosePickUps);
            if (limit == PileLimit::LooseOnly) a.gameSettings.moneyMaximumMoneyInScene = kLoosePickUps;
        };
        if (!session_->CreateGame(settings)) throw std::runtime_error("the fully bought town does not start");
        Get().Start();
        MoneyBurst::Pay({0.0f, 0.0f, 0.0f}, kLoosePickUps);
        for (int i = 0; i < warmUpFrames; ++i) Frame();
    }
    ~FullTown() {
        Get().Quit();
        session_.reset();
        std::filesystem::remove_all(root_);
    }
    FullTown(const FullTown&) = delete;
    FullTown& operator=(const FullTown&) = delete;

    Game& Get() { return session_->GetGame(); }
    std::size_t PickUpsLying() const { return GameManager::Instance()->LevelManager().currentMoneys.size(); }
    void Frame() { Get().Frame(options_.frameTime); }

  private:
    // A first start writes a fresh save, which is then rewritten with everything bought.
    void WriteSave() {
        GameSession fresh(options_, GameSession::Sound::Silent, PrintToStderr);
        if (!fresh.CreateGame()) throw std::runtime_error("the town does not start");
        fresh.GetGame().Start();
        fresh.GetGame().Quit();
        DataFolder folder = fresh.Folder();
        WriteFullTownSave(fresh.GetGame(), folder);
    }

    std::filesystem::path root_ = MakeScratchFolder();
    AppOptions options_;
    std::optional<GameSession> session_;
};

void MeasureFrames(benchmark::State& state, FullTown& town) {
    const std::size_t pickUpsBefore = town.PickUpsLying();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) town.Frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocsPerFrame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["pickUpsAdded"] =
        static_cast<double>(town.PickUpsLying()) - static_cast<double>(pickUpsBefore);
}

// A frame of the whole town as `--headless --bench` times it. Nobody picks the money up, so the
// pile grows all along (`pickUpsAdded`), and each pick-up beyond the most the town has held
// needs physics blocks of its own: `allocsPerFrame` here is mostly that growth, the rest the
// first visits of pooled guests a minute in. The steady-state figure, which should stay at
// zero, is BM_FullTownFrameSteadyPile's.
void BM_FullTownFrame(benchmark::State& state) {
    FullTown town(PileLimit::Loose, kWarmUpFrames);
    MeasureFrames(state, town);
}
BENCHMARK(BM_FullTownFrame)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

// The same town with a pile that stays at the loose pick-ups: pick-ups come and go through
// the pool, and each one sent back earns its money, as while the rider collects them. The
// steady state of play: `allocsPerFrame` should stay at zero.
void BM_FullTownFrameSteadyPile(benchmark::State& state) {
    FullTown town(PileLimit::LooseOnly, kSteadyWarmUpFrames);
    MeasureFrames(state, town);
}
BENCHMARK(BM_FullTownFrameSteadyPile)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

}  // namespace
