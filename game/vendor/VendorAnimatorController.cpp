/*
 * Forwards the key to `animator`, which must be set first.
 */
#include "game/vendor/VendorAnimatorController.h"

#include "engine/anim/Animator.h"

void VendorAnimatorController::Play(std::string_view key) {
    animator->Play(key);
}
