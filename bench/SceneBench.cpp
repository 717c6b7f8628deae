#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"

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
}  // namespace
