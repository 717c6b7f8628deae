#include "game/staff/CourierPrefab.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/PrefabFactory.h"
#include "game/core/PrefabIds.h"
#include "game/staff/CourierAI.h"
#include "game/staff/CourierAnimatorController.h"
#include "game/staff/CourierTrigger.h"
#include "game/staff/ScooterCourierBuilder.h"

namespace CourierPrefab {

namespace {
// The shop's red, and a rider in the shop's white shirt.
constexpr CourierPaint kPaint{"CherryRed", "White"};

GameObject& Build(Scene& scene, Transform& parent, const LookLibraries& libraries) {
    const ScooterCourier built =
        BuildScooterCourier(scene, parent, PrefabIds::Courier, Name, kPaint, libraries);
    built.root.AddComponent<CourierTrigger>().mainCollider = &built.mainCollider;
    built.root.AddComponent<CourierAnimatorController>().animator = &built.animator;
    built.root.AddComponent<CourierAI>();
    return built.root;
}
}  // namespace

void Register(PrefabFactory& factory, const LookLibraries& libraries) {
    factory.Register(Name, [&libraries](Scene& scene, Transform& parent) -> GameObject& {
        return Build(scene, parent, libraries);
    });
}

}  // namespace CourierPrefab
