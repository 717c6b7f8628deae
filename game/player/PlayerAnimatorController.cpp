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
    animator->SetTrigger(idle);
}

void PlayerAnimatorController::Play(std::string_view key) {
    animator->SetTrigger(key);
}

Routine PlayerAnimatorController::PlayDelayed(std::string key) {
    co_await WaitSeconds{kPlayDelay};
    animator->SetTrigger(key);
}

void PlayerAnimatorController::Update() {
    // Idle until the first reset has told it which motorcycle it rides.
    if (!controller) return;
    if (controller->Movement()->IsMoving()) {
        animator->ResetTrigger(idle);
        animator->SetTrigger(riding);
    } else {
        animator->ResetTrigger(riding);
        animator->SetTrigger(idle);
    }
}
