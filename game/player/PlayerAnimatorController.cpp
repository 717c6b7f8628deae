/*
 * Keeps two trigger names, with the ids the animator found for them, and each frame clears one and
 * sets the other by whether the movement reports moving. Initialize must run before Update has any
 * effect, since it stores the controller that Update tests.
 */
#include "game/player/PlayerAnimatorController.h"

#include "engine/anim/Animator.h"
#include "game/data/Constants.h"
#include "game/data/MotorcycleProperties.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

void PlayerAnimatorController::Initialize(PlayerController* playerController,
                                          const MotorcycleProperties& motorcycleProperties) {
    using namespace Constants::Game::AnimationKeywords;
    controller = playerController;
    idle = motorcycleProperties.MotorcycleName + " " + std::string(IdleWord);
    riding = std::string(RidingWord) + " " + motorcycleProperties.MotorcycleName;
    idleId_ = animator->FindTrigger(idle);
    ridingId_ = animator->FindTrigger(riding);
    animator->SetTrigger(idle);
}

void PlayerAnimatorController::Play(std::string_view key) {
    animator->SetTrigger(key);
}

// key is taken by value because the coroutine still reads it after the wait, when a caller's
// string could be gone.
Routine PlayerAnimatorController::PlayDelayed(std::string key) {
    co_await WaitSeconds{kPlayDelay};
    animator->SetTrigger(key);
}

void PlayerAnimatorController::Update() {
    // Idle until the first reset has told it which motorcycle it rides.
    if (!controller) return;
    if (controller->Movement()->IsMoving()) {
        // The opposite trigger is cleared before the wanted one is set, so a quick stop and start
        // does not leave both pending.
        Reset(idleId_, idle);
        Set(ridingId_, riding);
    } else {
        Reset(ridingId_, riding);
        Set(idleId_, idle);
    }
}

void PlayerAnimatorController::Set(Animator::TriggerId id, const std::string& name) {
    if (id.IsValid())
        animator->SetTrigger(id);
    else
        animator->SetTrigger(name);
}

void PlayerAnimatorController::Reset(Animator::TriggerId id, const std::string& name) {
    if (id.IsValid())
        animator->ResetTrigger(id);
    else
        animator->ResetTrigger(name);
}
