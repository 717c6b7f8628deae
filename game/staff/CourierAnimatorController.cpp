#include "game/staff/CourierAnimatorController.h"

#include "engine/anim/Animator.h"

void CourierAnimatorController::Initialize(CourierAI& courier) {
    controller = &courier;
    animator->Play(IdleState);
}

void CourierAnimatorController::Play(std::string_view key) {
    animator->SetTrigger(key);
}
