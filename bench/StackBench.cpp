#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "bench/AllocationCounter.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"

namespace {

// The authored town, started, with a carrier standing in it.
class CarrierInTown {
  public:
    CarrierInTown() {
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

        Scene& scene = game_->GetScene();
        LevelManager& level = game_->Manager().LevelManager();
        GameObject& carrier = scene.CreateObject("Carrier", level.LevelParent());
        stacker_ = &carrier.AddComponent<Stacker>();
        stacker_->SetStackHolder(&scene.CreateObject("StackHolder", level.LevelParent()).transform());
        stacker_->SetFollowTarget(&scene.CreateObject("FollowTarget", &carrier.transform()).transform());
    }
    ~CarrierInTown() {
        game_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    Stacker& Carry(int boxes) {
        PoolManager& pool = game_->Manager().PoolManager();
        for (int i = 0; i < boxes; ++i) {
            OPrefabInfo& copy = pool.GetFromPool(PrefabIds::PizzaBox);
            copy.gameObject().SetActive(true);
            stacker_->Stack(*copy.gameObject().GetComponent<StackableBase>());
        }
        return *stacker_;
    }

  private:
    std::filesystem::path root_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<AnalyticsClient> analytics_;
    Haptics haptics_;
    AudioDevice audio_ = AudioDevice::OpenSilent();
    std::unique_ptr<Game> game_;
    Stacker* stacker_ = nullptr;
};

// One follow pass of a stack of 0, 12 (the rider's top capacity) or 40 boxes.
void BM_StackFollowPass(benchmark::State& state) {
    CarrierInTown town;
    Stacker& stacker = town.Carry(static_cast<int>(state.range(0)));
    stacker.HandleStackMovement();
    const auto before = bench::AllocationCount();
    std::int64_t passes = 0;
    for (auto _ : state) {
        stacker.HandleStackMovement();
        ++passes;
    }
    state.counters["allocs_per_pass"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(passes);
    state.SetItemsProcessed(passes * state.range(0));
}
BENCHMARK(BM_StackFollowPass)->Arg(0)->Arg(12)->Arg(40);

}  // namespace
