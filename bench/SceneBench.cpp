#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"

namespace {
// A static prop: a component that asks for no ticks, like most of the town.
struct StaticProp : Component {};
// A behaviour that only ticks once per frame.
struct Idle : Component {
    Idle() : Component(Ticks::Update) {}
    int frames = 0;
    void Update() override { ++frames; }
};

void BM_FrameWithIdleObjects(benchmark::State& state) {
    Scene scene;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& o = scene.CreateObject("Prop");
        o.AddComponent<StaticProp>();
        o.AddComponent<Idle>();
    }
    scene.Frame(1.0f / 60.0f);
    for (auto _ : state) scene.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(10000);

// A character-like behaviour: a looping routine that waits in seconds, frames and conditions,
// and restarts short routines and tweens as gameplay does.
struct Busy : Component {
    int beats = 0;
    RoutineHandle loop;
    Routine Beat() {
        for (;;) {
            co_await WaitSeconds{0.05f};
            co_await WaitFrame{};
            co_await WaitUntil([this] { return ++beats % 2 == 0; });
            StartRoutine(Blink());
            DOPunchScale(transform(), {0.3f, 0.3f, 0.3f}, 0.2f);
        }
    }
    Routine Blink() { co_await WaitSeconds{0.1f}; }
    void Start() override { loop = StartRoutine(Beat()); }
};

void BM_SteadyFrameAllocations(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 100; ++i) {
        GameObject& o = scene.CreateObject("Busy");
        o.AddComponent<Busy>();
        DOMove(o.transform(), {1.0f, 0.0f, 0.0f}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 120; ++i) scene.Frame(1.0f / 60.0f);  // warm the pools
    const auto before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene.Frame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameAllocations);
}  // namespace
