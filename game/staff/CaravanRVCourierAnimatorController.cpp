/*
 * Ties the animation component to its courier and starts it idle.
 */
#include "game/staff/CaravanRVCourierAnimatorController.h"

void CaravanRVCourierAnimatorController::Initialize(CaravanRVCourierAI& courier) {
    controller = &courier;
    PlayIdleState();
}
