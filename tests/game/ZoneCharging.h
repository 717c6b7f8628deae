#pragma once

class Collider;
class PlayerTrigger;

// Driving the rider's charge timer by hand, one physics tick at a time, for tests that count
// steps exactly.
namespace ZoneCharging {
// One physics tick of the rider standing in the zone, as its trigger sees it.
void StandStep(PlayerTrigger& trigger, Collider& zone);
void StandSteps(PlayerTrigger& trigger, Collider& zone, int steps);
// Physics steps until a timer that adds the physics step in float exceeds the threshold.
int StepsToExceed(float threshold);
}  // namespace ZoneCharging
