/*
 * Sets animation triggers on the rider model's animator, finding the two repeated ones by name and
 * reusing their ids afterwards.
 */
#include "game/staff/CourierAnimatorBase.h"

#include "engine/anim/Animator.h"

void CourierAnimatorBase::Play(std::string_view key) {
    animator->SetTrigger(key);
}

void CourierAnimatorBase::SetKnown(Animator::TriggerId& id, std::string_view key) {
    // Ids belong to one animator, so a swapped animator discards both.
    if (idsOf_ != animator) {
        idsOf_ = animator;
        ridingId_ = idleId_ = {};
    }
    if (!id.IsValid()) id = animator->FindTrigger(key);
    if (id.IsValid())
        animator->SetTrigger(id);
    else
        animator->SetTrigger(key);  // logs the unknown name
}

void CourierAnimatorBase::PlayIdleState() {
    animator->Play(IdleState);
}
