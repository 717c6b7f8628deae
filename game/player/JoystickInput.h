#pragma once
#include "engine/math/MathTypes.h"

class FloatingJoystick;
class Scene;

// The scene's one on-screen joystick, or null when it has none.
FloatingJoystick* FindOnScreenJoystick(const Scene& scene);

// The joystick's deflection as a world direction: pushing up rides along world back, pushing
// right along world left, d = (-horizontal, 0, -vertical). No joystick reads as zero.
math::Vec3 JoystickDirection(const FloatingJoystick* joystick);
