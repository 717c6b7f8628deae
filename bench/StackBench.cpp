/*
 * Measures the time and the allocations of HandleStackMovement for stacks of different heights.
 * Carry takes boxes from the game's pool and stacks them on a carrier built in the town's scene.
 * The timed loop then calls the follow pass directly and runs no scene frames, so other components
 * stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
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
        Scene& scene = town_.GetGame().GetScene();
        LevelManager& level = town_.GetGame().Manager().LevelManager();
        GameObject& carrier = scene.CreateObject("Carrier", level.LevelParent());
        stacker_ = &carrier.AddComponent<Stacker>();
        stacker_->SetStackHolder(&scene.CreateObject("StackHolder", level.LevelParent()).transform());
        // The follow target is a child of the carrier, while the holder hangs under the level
        // parent and so does not inherit the carrier's movement.
        stacker_->SetFollowTarget(&scene.CreateObject("FollowTarget", &carrier.transform()).transform());
    }
    Stacker& Carry(int boxes) {
        PoolManager& pool = town_.GetGame().Manager().PoolManager();
        for (int i = 0; i < boxes; ++i) {
            OPrefabInfo& copy = pool.GetFromPool(PrefabIds::PizzaBox);
            copy.gameObject().SetActive(true);
            stacker_->Stack(*copy.gameObject().GetComponent<StackableBase>());
        }
        return *stacker_;
    }

  private:
    BenchGame town_;
    // Points into the scene of town_, so it must not be used after town_ is gone.
    Stacker* stacker_ = nullptr;
};

// One follow pass of a stack of 0, 12 (the rider's top capacity) or 40 boxes.
void BM_StackFollowPass(benchmark::State& state) {
    CarrierInTown town;
    Stacker& stacker = town.Carry(static_cast<int>(state.range(0)));
    // One pass ahead of the count keeps first-use allocations out of the result.
    stacker.HandleStackMovement();
    const auto before = bench::AllocationCount();
    std::int64_t passes = 0;
    for (auto _ : state) {
        stacker.HandleStackMovement();
        ++passes;
    }
    state.counters["allocs_per_pass"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(passes);
    // Items are boxes moved: 1000 passes over 12 boxes count as 12000, and an empty stack counts
    // none.
    state.SetItemsProcessed(passes * state.range(0));
}
BENCHMARK(BM_StackFollowPass)->Arg(0)->Arg(12)->Arg(40);

}  // namespace
