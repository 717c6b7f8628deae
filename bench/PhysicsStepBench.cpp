#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

namespace {

// The row of the i-th item of a grid 20 wide.
int Row(int i) {
    return i / 20;
}

enum Layer { kDefault = 0, kPlayer = 8, kMoneySensor = 9, kZone = 10, kCourier = 11, kMoney = 12 };

// Counts what the zones hear, so the events are delivered to a real handler.
class ZoneCounter : public Component {
  public:
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerStay(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
    int events = 0;
};

// A town: 300 buildings and a ground, 40 zones, and unless asked for the bare town, 100 money
// pick-ups resting on the ground and 30 couriers (kinematic capsules) driving through the zones.
struct Town {
    Scene scene;
    PhysicsWorld& world = scene.System<PhysicsWorld>();
    std::vector<RigidBody*> pickUps;
    std::vector<Transform*> couriers;
    float angle = 0.0f;

    explicit Town(bool bare = false) {
        // Money sensors only feel the rider; zones feel the rider and the couriers.
        for (int layer = 0; layer < 32; ++layer) {
            if (layer != kPlayer) world.SetLayerCollision(kMoneySensor, layer, false);
            if (layer != kPlayer && layer != kCourier) world.SetLayerCollision(kZone, layer, false);
        }
        GameObject& ground = scene.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>(glm::vec3(400, 1, 400));
        for (int i = 0; i < 300; ++i) {
            GameObject& building = scene.CreateObject("Building");
            building.transform().SetPosition({-150.0f + 15.0f * static_cast<float>(i % 20), 3,
                                              -110.0f + 15.0f * static_cast<float>(Row(i))});
            building.AddComponent<BoxCollider>(glm::vec3(6, 6, 6));
        }
        for (int i = 0; i < 40; ++i) {
            GameObject& zone = scene.CreateObject("Zone");
            zone.SetLayer(kZone);
            zone.transform().SetPosition({-142.5f + 15.0f * static_cast<float>(i % 20), 1,
                                          -102.5f + 90.0f * static_cast<float>(Row(i))});
            zone.AddComponent<BoxCollider>(glm::vec3(6, 2, 6)).SetTrigger(true);
            zone.AddComponent<ZoneCounter>();
        }
        for (int i = 0; i < (bare ? 0 : 100); ++i) {
            GameObject& coin = scene.CreateObject("Money");
            coin.SetLayer(kMoney);
            coin.transform().SetPosition({-20.0f + 2.0f * static_cast<float>(i % 20), 0.5f,
                                          -5.0f + 2.5f * static_cast<float>(Row(i))});
            coin.AddComponent<BoxCollider>(glm::vec3(0.5f, 0.2f, 0.5f));
            GameObject& sensor = scene.CreateObject("MoneySensor", &coin.transform());
            sensor.SetLayer(kMoneySensor);
            sensor.AddComponent<SphereCollider>(1.5f).SetTrigger(true);
            pickUps.push_back(&coin.AddComponent<RigidBody>(1.0f));
        }
        for (int i = 0; i < (bare ? 0 : 30); ++i) {
            GameObject& courier = scene.CreateObject("Courier");
            courier.SetLayer(kCourier);
            courier.AddComponent<CapsuleCollider>(0.5f, 2.0f);
            courier.AddComponent<RigidBody>(1.0f).SetKinematic(true);
            couriers.push_back(&courier.transform());
        }
        MoveCouriers();
        // Let the pick-ups settle and fall asleep, and every container reach its working size.
        for (int step = 0; step < 1000; ++step) Step();
    }

    // Each courier drives a circle of radius 5 at 10 units/s that runs in and out of a zone.
    void MoveCouriers() {
        angle += 10.0f / 5.0f * Time::kFixedDeltaTime;
        for (std::size_t i = 0; i < couriers.size(); ++i) {
            const float a = angle + static_cast<float>(i);
            const glm::vec3 centre(-138.5f + 15.0f * static_cast<float>(i % 20), 1,
                                   -102.5f + 90.0f * static_cast<float>((i / 20) % 2));
            couriers[i]->SetPosition(centre + 5.0f * glm::vec3(std::cos(a), 0, std::sin(a)));
        }
    }

    void Step() {
        MoveCouriers();
        world.FixedStep(Time::kFixedDeltaTime);
    }
};

enum class Motion { Standing, Couriers, CouriersAndPickUps };

void Measure(benchmark::State& state, Town& town, Motion motion) {
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        if (motion == Motion::CouriersAndPickUps)
            for (RigidBody* coin : town.pickUps) coin->AddForce({0, 25, 0});
        const std::uint64_t before = bench::AllocationCount();
        if (motion == Motion::Standing)
            town.world.FixedStep(Time::kFixedDeltaTime);
        else
            town.Step();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["bodies"] = town.world.BodyCount();
    state.counters["trigger pairs"] = static_cast<double>(town.world.TriggerPairCount());
    int events = 0;
    for (const auto& object : town.scene.Objects())
        if (const auto* counter = object->GetComponent<ZoneCounter>()) events += counter->events;
    state.counters["zone events"] = events;
}

// Buildings and zones only: what the static town itself costs per step.
void BM_BareTownStep(benchmark::State& state) {
    Town town(true);
    Measure(state, town, Motion::Standing);
}
BENCHMARK(BM_BareTownStep)->Unit(benchmark::kMicrosecond);

// Nothing moves, but the couriers stand in zones and the pick-ups lie in the world.
void BM_TownStepStandingStill(benchmark::State& state) {
    Town town;
    Measure(state, town, Motion::Standing);
}
BENCHMARK(BM_TownStepStandingStill)->Unit(benchmark::kMicrosecond);

// The everyday step: couriers drive in and out of zones, the pick-ups rest.
void BM_TownStepPickUpsAtRest(benchmark::State& state) {
    Town town;
    Measure(state, town, Motion::Couriers);
}
BENCHMARK(BM_TownStepPickUpsAtRest)->Unit(benchmark::kMicrosecond);

// A money burst: every pick-up is pushed around each step and none can sleep.
void BM_TownStepPickUpsAwake(benchmark::State& state) {
    Town town;
    Measure(state, town, Motion::CouriersAndPickUps);
}
BENCHMARK(BM_TownStepPickUpsAwake)->Unit(benchmark::kMicrosecond);

}  // namespace
