#pragma once
#include "tests/game/GameFixture.h"

class Building;
class Collider;
class PlayerController;
class PlayerPizzaController;
class PlayerTrigger;
class Stacker;

// The test town with the rider's pizza tuning under the test's control. Standing in a zone is
// played step by step, the way the engine reports it: each physics step opens with the rider's
// physics tick and then brings the zone's stay event.
class DeliveryFixture : public GameFixture {
  public:
    // Physics steps until a timer that starts at 0 exceeds the threshold: the timer adds the
    // step in float, and the action needs it strictly past the threshold.
    static int StepsToExceed(float threshold);

  protected:
    struct Tuning {
        float chargeTime = 0.3f;
        int capacity = 4;
        float slotWait = 0.5f;
        int serveThreshold = 1000;
        float orderPause = 0.5f;
        int orderSize = 3;
    };

    bool StartDelivery(Tuning tuning);
    bool StartDelivery() { return StartDelivery(Tuning{}); }

    PlayerController& Rider();
    PlayerTrigger& Trigger();
    PlayerPizzaController& Pizzas();
    Stacker& RiderStack();
    int Carried();
    // The rider's charge bar.
    float Bar();

    Collider& ShopZone();
    Collider& SlotZone();
    Collider& GarageZone();
    Collider& ZoneOf(const Building& building);
    // Unlocked in the test town's settings: buildings 0 and 1.
    Building& BuildingWithId(int id);
    // Steps until the building has an open order; false when none came within the limit.
    bool StepUntilAsking(Building& building, float limitSeconds = 10.0f);

    // Boxes taken at the shop straight onto the rider's stack.
    void TakeBoxes(int count);
    void StandStep(Collider& zone);
    void StandSteps(Collider& zone, int steps);
};
