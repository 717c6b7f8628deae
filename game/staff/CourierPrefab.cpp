#include "game/staff/CourierPrefab.h"

#include "game/core/PrefabIds.h"
#include "game/staff/CourierAI.h"
#include "game/staff/CourierAnimatorController.h"
#include "game/staff/CourierTrigger.h"
#include "game/staff/ScooterCourierBuilder.h"

namespace CourierPrefab {

namespace {
// The shop's red, and a rider in the shop's white shirt.
constexpr CourierPaint kPaint{"CherryRed", "White"};
}  // namespace

void Register(PrefabFactory& factory, const LookLibraries& libraries) {
    RegisterScooterCourier<CourierAI, CourierTrigger, CourierAnimatorController>(
        factory, libraries, PrefabIds::Courier, Name, kPaint);
}

}  // namespace CourierPrefab
