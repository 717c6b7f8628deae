#pragma once
#include "tests/game/GameFixture.h"

class FloatingJoystick;
class PlayerController;
class PlayerMovement;

// The game fixture with the rider and the on-screen joystick at hand.
class RiderFixture : public GameFixture {
  protected:
    PlayerController& Rider();
    PlayerMovement& Movement();
    FloatingJoystick& Joystick();
};
