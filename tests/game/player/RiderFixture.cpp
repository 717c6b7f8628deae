/*
 * Looks up the rider, its movement and the joystick anew on each call, so the game must be started
 * first.
 */
#include "tests/game/player/RiderFixture.h"

#include "game/core/LevelManager.h"
#include "game/player/JoystickInput.h"
#include "game/player/PlayerController.h"

PlayerController& RiderFixture::Rider() {
    return *Level().CurrentPlayer();
}

PlayerMovement& RiderFixture::Movement() {
    return *Rider().Movement();
}

FloatingJoystick& RiderFixture::Joystick() {
    return *FindOnScreenJoystick(GetScene());
}
