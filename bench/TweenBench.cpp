/*
 * Measures how long a TweenManager takes to advance many running tweens and how often that
 * allocates, first undisturbed and then with tweens killed and restarted each frame. Town fills
 * one manager with a fixed mix of Animated objects and runs it until the short tweens have
 * restarted several times. Both benchmarks then read the allocation counter before and after their
 * loop and divide the difference by the iterations.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/tween/TweenManager.h"

namespace {

using math::Color;
using math::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

// Something the game animates: it keeps one tween of each job going, restarting the short
// ones from their completion callbacks the way stacked boxes and couriers do.
struct Animated {
    TweenManager* tweens = nullptr;
    Vec3 scale{1.0f};
    Vec3 position{0.0f};
    Color color{1.0f};
    int hops = 0;

    TweenGetter<Vec3> GetScale() {
        return [this] { return scale; };
    }
    TweenSetter<Vec3> SetScale() {
        return [this](Vec3 v) { scale = v; };
    }

    // The target set here is the object itself, which is the key BM_TweenKillAndRestart passes to
    // Kill.
    void Pulse() {
        tweens->To(GetScale(), SetScale(), Vec3{1.2f}, 0.3f).SetLoops(-1, LoopType::Yoyo).SetTarget(this);
    }
    void Fade() {
        tweens->To([this] { return color; }, [this](Color c) { color = c; }, Color{1, 1, 1, 0.1f}, 0.3f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetTarget(&color);
    }
    // Starts itself again on completion, so one call keeps a punch going for as long as the
    // manager is advanced.
    void Punch() {
        tweens->Punch(GetScale(), SetScale(), Vec3{0.5f}, 0.5f, 2, 1.0f).SetTarget(this).OnComplete([this] {
            Punch();
        });
    }
    void Jump() {
        // The sign alternates so the object hops back and forth instead of drifting away: from x =
        // 0 the first hop aims at 3, and the next, started from 3, aims at 0.
        const Vec3 end = position + Vec3{hops++ % 2 == 0 ? 3.0f : -3.0f, 0.0f, 0.0f};
        tweens->Jump([this] { return position; }, [this](Vec3 v) { position = v; }, end, 2.0f, 1, 0.4f)
            .SetTarget(&position)
            .OnComplete([this] { Jump(); });
    }
};

// 100 running tweens: 40 endless pulses, 20 endless fades, 20 repeating punches, 20 repeating jumps.
struct Town {
    TweenManager tweens;
    // Held by pointer because the tween callbacks capture the object's address, which must not
    // change when the vector grows.
    std::vector<std::unique_ptr<Animated>> things;

    explicit Town(int count) {
        for (int i = 0; i < count; ++i) {
            auto& a = *things.emplace_back(std::make_unique<Animated>());
            a.tweens = &tweens;
            switch (i % 5) {
                case 0:
                case 1:
                    a.Pulse();
                    break;
                case 2:
                    a.Fade();
                    break;
                case 3:
                    a.Punch();
                    break;
                default:
                    a.Jump();
                    break;
            }
        }
        // 120 frames are two seconds, enough for about four punches of 0.5 s and five jumps of 0.4
        // s, so restarts have happened before counting begins.
        for (int frame = 0; frame < 120; ++frame) tweens.Advance(kFrame);  // warm the pool
    }
};

void BM_TweenAdvanceSteadyState(benchmark::State& state) {
    Town town(static_cast<int>(state.range(0)));
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) town.tweens.Advance(kFrame);
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["tweens"] = town.tweens.ActiveCount();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TweenAdvanceSteadyState)->Arg(100)->Arg(1000);

// Kill-and-restart churn on top of the steady state: every frame ten pulses are killed
// (completing half of them) and started again, as panels and indicators do.
void BM_TweenKillAndRestart(benchmark::State& state) {
    Town town(100);
    std::size_t next = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            // Steps of five land only on objects whose index divides by five, which are pulses.
            // With 100 objects that gives 0, 5, up to 95 and then 0 again: 20 pulses, each
            // restarted every second frame.
            Animated& a = *town.things[(next++ * 5) % town.things.size()];
            // Killing before Pulse keeps one pulse per object; otherwise tweens on the same scale
            // would pile up.
            town.tweens.Kill(&a, i % 2 == 0);
            a.Pulse();
        }
        town.tweens.Advance(kFrame);
    }
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TweenKillAndRestart);

}  // namespace
