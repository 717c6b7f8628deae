/*
 * Registers the RV courier by handing the shared scooter builder its component types, id, name and
 * paint.
 */
#include "game/staff/CaravanRVCourierPrefab.h"

#include "game/core/PrefabIds.h"
#include "game/staff/CaravanRVCourierAI.h"
#include "game/staff/CaravanRVCourierAnimatorController.h"
#include "game/staff/CaravanRVCourierTrigger.h"
#include "game/staff/ScooterCourierBuilder.h"

namespace CaravanRVCourierPrefab {

namespace {
constexpr CourierPaint kPaint{"Mint", "Cream"};
}  // namespace

void Register(PrefabFactory& factory, const LookLibraries& libraries) {
    // The three types belong together: the AI looks up this very trigger and animator on its own
    // object during set-up.
    RegisterScooterCourier<CaravanRVCourierAI, CaravanRVCourierTrigger, CaravanRVCourierAnimatorController>(
        factory, libraries, PrefabIds::CaravanRVCourier, Name, kPaint);
}

}  // namespace CaravanRVCourierPrefab
