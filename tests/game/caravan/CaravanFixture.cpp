/*
 * Prepares a game around the caravan RV and gives its tests short ways to reach the RV's parts and
 * to pass game time. Settings and the saved staff record are laid down before the start, then the
 * lookups read the running level. They look their object up afresh on each call and dereference it
 * unchecked, so they need a started game. The standing helpers pair the rider's trigger with a
 * zone and leave the stepping to ZoneCharging.
 */
#include "tests/game/caravan/CaravanFixture.h"

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/caravan/CaravanRV.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PrefabIds.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerTrigger.h"
#include "game/staff/CaravanRVCourierAI.h"
#include "game/town/BuiltTown.h"
#include "tests/game/ZoneCharging.h"

namespace {
// The RV staff record as a previous run would have saved it, with the template's names.
std::string RVStaffSave(const std::vector<bool>& hired, int levels) {
    // The index of a flag picks its name directly, so a record can have at most five entries.
    const char* names[] = {"Luigi", "Maria", "Tony", "Gina", "Paolo"};
    std::string entries;
    for (std::size_t i = 0; i < hired.size(); ++i) {
        // The separator goes before each entry but the first, as JSON allows no trailing comma.
        // Flags {true, false} give Luigi unlocked and Maria locked.
        if (i > 0) entries += ", ";
        entries += std::string(R"({"name": ")") + names[i] + R"(", "isUnlocked": )" +
                   (hired[i] ? "true" : "false") + "}";
    }
    const std::string level = std::to_string(levels);
    return R"({"staffDatas": [)" + entries + R"(], "currentStackCapacityLevel": )" + level +
           R"(, "currentChargeSpeedLevel": )" + level +
           R"(, "dataName": "CaravanRVStaffData", "Initialized": true})";
}
}  // namespace

bool CaravanFixture::StartCaravan(Tuning tuning, std::function<void(SettingsAssets&)> adjust) {
    return StartGame([tuning, adjust = std::move(adjust)](SettingsAssets& a) {
        GameSettings& s = a.gameSettings;
        // Equal bounds leave no randomness in the wait.
        s.buildingMinWaitForAskPizza = s.buildingMaxWaitForAskPizza = tuning.askWait;
        s.buildingMinPizzaCountToAsk = tuning.orderSize;
        // The upper bound is exclusive: an orderSize of 3 gives the range 3 to 4, and the order is
        // 3.
        s.buildingMaxPizzaCountToAsk = tuning.orderSize + 1;
        s.SlotWaitDuration = tuning.slotWait;
        s.moneyEarnByPizza = tuning.moneyEarnByPizza;
        // Runs last, so a test's own adjustment wins over the tuning.
        if (adjust) adjust(a);
    });
}

void CaravanFixture::SaveRVStaff(const std::vector<bool>& hired, int levels) {
    WriteSave("/CaravanRVStaffData.json", RVStaffSave(hired, levels));
}

CaravanRV& CaravanFixture::RV() {
    return *Level().CurrentCaravanRV();
}

CaravanRVSlot& CaravanFixture::Slot() {
    return *RV().Slot();
}

CaravanRVCustomer& CaravanFixture::Customer(int seat) {
    // A seat out of range throws here; a negative one turns into a huge index and throws as well.
    return *RV().customers.at(static_cast<std::size_t>(seat));
}

std::vector<CaravanRVCourierAI*> CaravanFixture::RVCouriers() {
    std::vector<CaravanRVCourierAI*> couriers;
    // Looks at direct children only and goes by prefab id, so other staff under the same parent
    // are left out.
    for (Transform* child : Level().LevelParent()->Children())
        if (const auto* info = child->gameObject().GetComponent<OPrefabInfo>();
            info && info->prefabID == PrefabIds::CaravanRVCourier)
            couriers.push_back(child->gameObject().GetComponent<CaravanRVCourierAI>());
    return couriers;
}

float CaravanFixture::Balance() {
    return Economy().CurrencyAmounts.at(CurrencyType::Money);
}

PlayerTrigger& CaravanFixture::Trigger() {
    return *Level().CurrentPlayer()->Trigger();
}

Collider& CaravanFixture::RVZone() {
    return *Town().caravanRV.zone.object->GetComponent<Collider>();
}

Collider& CaravanFixture::SlotZone() {
    return *Town().caravanRV.slot.zone.object->GetComponent<Collider>();
}

void CaravanFixture::StandStep(Collider& zone) {
    ZoneCharging::StandStep(Trigger(), zone);
}

void CaravanFixture::StandSteps(Collider& zone, int steps) {
    ZoneCharging::StandSteps(Trigger(), zone, steps);
}

int CaravanFixture::StepsToExceed(float threshold) {
    return ZoneCharging::StepsToExceed(threshold);
}

bool CaravanFixture::StepUntil(const std::function<bool()>& condition, float seconds) {
    // Rounds up, so a time that is no whole number of frames is still covered in full.
    const int frames = static_cast<int>(std::ceil(seconds / kFrameTime));
    for (int i = 0; i < frames; ++i) {
        // Tested before stepping, so a condition that already holds uses no frame. The check after
        // the loop covers the state left by the last step.
        if (condition()) return true;
        Step();
    }
    return condition();
}

void CaravanFixture::StepWatching(float seconds, const std::function<void()>& watch) {
    const int frames = static_cast<int>(std::ceil(seconds / kFrameTime));
    for (int i = 0; i < frames; ++i) {
        // The watcher first sees the state after one frame; a caller that needs the starting state
        // must look before this call.
        Step();
        watch();
    }
}
