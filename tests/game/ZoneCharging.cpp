/*
 * Steps a PlayerTrigger through ticks in a zone by hand, and counts the fixed steps a float timer
 * needs to pass a threshold.
 */
#include "tests/game/ZoneCharging.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/player/PlayerTrigger.h"

namespace ZoneCharging {
void StandStep(PlayerTrigger& trigger, Collider& zone) {
    trigger.FixedUpdate();
    trigger.OnTriggerStay(zone);
}

void StandSteps(PlayerTrigger& trigger, Collider& zone, int steps) {
    for (int i = 0; i < steps; ++i) StandStep(trigger, zone);
}

int StepsToExceed(float threshold) {
    float timer = 0.0f;
    int steps = 0;
    // Adding step by step keeps the accumulated rounding that a division would lose. Landing
    // exactly on the threshold costs one more step, and a negative threshold gives 0.
    while (!(timer > threshold)) {
        timer += Time::kFixedDeltaTime;
        ++steps;
    }
    return steps;
}
}  // namespace ZoneCharging
