#include "game/staff/CourierAnimatorBase.h"

#include "engine/anim/Animator.h"

void CourierAnimatorBase::Play(std::string_view key) {
    animator->SetTrigger(key);
}

void CourierAnimatorBase::PlayIdleState() {
    animator->Play(IdleState);
}
