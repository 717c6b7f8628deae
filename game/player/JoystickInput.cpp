/*
 * Finds the scene's first on-screen joystick and turns its deflection into a ground direction;
 * both axes are negated, so (0.5, 1) gives (-0.5, 0, -1).
 */
#include "game/player/JoystickInput.h"

#include "engine/scene/Scene.h"
#include "engine/ui/FloatingJoystick.h"

FloatingJoystick* FindOnScreenJoystick(const Scene& scene) {
    for (const auto& object : scene.Objects())
        if (auto* joystick = object->GetComponent<FloatingJoystick>()) return joystick;
    return nullptr;
}

math::Vec3 JoystickDirection(const FloatingJoystick* joystick) {
    if (!joystick) return math::Zero;
    return math::Forward * -joystick->Vertical() + math::Right * -joystick->Horizontal();
}
