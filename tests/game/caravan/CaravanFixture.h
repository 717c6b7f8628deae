#pragma once
#include <functional>
#include <vector>

#include "tests/game/GameFixture.h"

class CaravanRV;
class CaravanRVCourierAI;
class CaravanRVCustomer;
class CaravanRVSlot;
class Collider;
class PlayerTrigger;

// The test town's caravan RV (till of 4, two seats, three courier spawn points facing +x) with
// its customers' cycle under the test's control: by default they never order. The rider's
// standing in a zone is played step by step as the engine reports it: the trigger's physics
// tick, then the zone's stay event.
class CaravanFixture : public GameFixture {
  protected:
    struct Tuning {
        float askWait = 1e6f;  // seconds before a customer orders
        int orderSize = 1;
        float slotWait = 0.5f;
        float moneyEarnByPizza = 5.0f;
    };

    bool StartCaravan(Tuning tuning, std::function<void(SettingsAssets&)> adjust = {});
    bool StartCaravan() { return StartCaravan(Tuning{}); }
    // The RV staff record as a previous run left it, one hired flag per entry, with both
    // upgrade levels at `levels` (call before starting).
    void SaveRVStaff(const std::vector<bool>& hired, int levels = 0);

    CaravanRV& RV();
    CaravanRVSlot& Slot();
    CaravanRVCustomer& Customer(int seat);
    // The RV couriers taken from the pool, in the order they joined the level.
    std::vector<CaravanRVCourierAI*> RVCouriers();

    float Balance();
    PlayerTrigger& Trigger();
    Collider& RVZone();
    Collider& SlotZone();
    void StandStep(Collider& zone);
    void StandSteps(Collider& zone, int steps);
    // Physics steps until a timer that starts at 0 exceeds the threshold.
    static int StepsToExceed(float threshold);

    // Steps frames until the condition holds, at most `seconds` of game time; whether it held.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 60.0f);
    // Steps `seconds` of game time, calling `watch` after every frame.
    void StepWatching(float seconds, const std::function<void()>& watch);
};
