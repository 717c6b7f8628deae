#include "game/staff/CaravanRVCourierPrefab.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/PrefabFactory.h"
#include "game/core/PrefabIds.h"
#include "game/staff/CaravanRVCourierAI.h"
#include "game/staff/CaravanRVCourierAnimatorController.h"
#include "game/staff/CaravanRVCourierTrigger.h"
#include "game/staff/ScooterCourierBuilder.h"

namespace CaravanRVCourierPrefab {

namespace {
constexpr CourierPaint kPaint{"Mint", "Cream"};

GameObject& Build(Scene& scene, Transform& parent, const LookLibraries& libraries) {
    const ScooterCourier built =
        BuildScooterCourier(scene, parent, PrefabIds::CaravanRVCourier, Name, kPaint, libraries);
    built.root.AddComponent<CaravanRVCourierTrigger>().mainCollider = &built.mainCollider;
    built.root.AddComponent<CaravanRVCourierAnimatorController>().animator = &built.animator;
    built.root.AddComponent<CaravanRVCourierAI>();
    return built.root;
}
}  // namespace

void Register(PrefabFactory& factory, const LookLibraries& libraries) {
    factory.Register(Name, [&libraries](Scene& scene, Transform& parent) -> GameObject& {
        return Build(scene, parent, libraries);
    });
}

}  // namespace CaravanRVCourierPrefab
