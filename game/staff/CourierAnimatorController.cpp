/*
 * Links the rider's animation to its courier and starts it idle.
 */
#include "game/staff/CourierAnimatorController.h"

void CourierAnimatorController::Initialize(CourierAI& courier) {
    controller = &courier;
    PlayIdleState();
}
