/*
 * Measures navigation on a generated town: the cost of baking its mesh, and the cost of a frame
 * while a crowd walks on it. Both benchmarks take their input from Town; the crowd one bakes once
 * before timing, then places its agents on the mesh and keeps them supplied with goals.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/Scene.h"

namespace {

// A 200 x 200 town: 40 blocks on an 8 x 5 grid of streets, sizes and turns drawn from a seed.
NavBakeInput Town() {
    NavBakeInput input;
    input.ground.push_back({glm::vec3(0), glm::vec3(100, 0, 100), 0});
    // The fixed seed makes each call build the same town, so both benchmarks work on the same
    // layout.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> size(3.0f, 7.5f), turn(-20.0f, 20.0f);
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 5; ++row) {
            // Columns run from x = -87.5 to 87.5 and rows from z = -80 to 80, inside the ground's
            // edges at 100.
            const glm::vec3 center(-87.5f + 25.0f * static_cast<float>(col), 2.0f,
                                   -80.0f + 40.0f * static_cast<float>(row));
            // Only odd rows are turned; even rows stay square to the axes and draw no angle from
            // the generator.
            input.obstacles.push_back(
                {center, glm::vec3(size(rng), 2.0f, size(rng)), row % 2 ? turn(rng) : 0.0f});
        }
    return input;
}

void BM_NavBakeTown(benchmark::State& state) {
    const NavBakeInput town = Town();
    int polygons = 0;
    for (auto _ : state) {
        // A new scene for each pass, so no bake builds on an earlier one; creating and destroying
        // the scene is timed too.
        Scene scene;
        const NavBakeResult result = scene.System<NavMeshWorld>().Bake(town);
        if (!result.Ok()) state.SkipWithError(result.error.c_str());
        polygons = result.polygonCount;
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavBakeTown)->Unit(benchmark::kMillisecond);

// One frame of the crowd with N agents crossing the town; each picks a new goal on arrival.
void BM_NavCrowdFrame(benchmark::State& state) {
    Scene scene;
    NavMeshWorld& world = scene.System<NavMeshWorld>();
    if (!world.Bake(Town()).Ok()) state.SkipWithError("town bake failed");
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-95.0f, 95.0f);
    // A random point can fall inside a block, so the nearest point on the mesh is used instead.
    // This needs the bake to have succeeded.
    const auto randomPoint = [&] { return *world.FindNearest({coord(rng), 0, coord(rng)}); };
    std::vector<NavAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& object = scene.CreateObject("Agent");
        object.transform().SetPosition(randomPoint());
        agents.push_back(&object.AddComponent<NavAgent>());
        agents.back()->SetDestination(randomPoint());
    }
    const auto frame = [&] {
        for (NavAgent* agent : agents)
            if (!agent->HasPath()) agent->SetDestination(randomPoint());
        scene.Frame(1.0f / 60.0f);
    };
    // 120 frames are two seconds of game time, run untimed so that the agents are under way before
    // measuring starts.
    for (int i = 0; i < 120; ++i) frame();
    for (auto _ : state) frame();
    state.counters["agents"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_NavCrowdFrame)->Arg(10)->Arg(50)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace
