#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Interpolation.h"
#include "engine/math/MathTypes.h"

// Rotations in the game's conventions: Euler angles in degrees, applied Z, then X, then Y
// (q = qY * qX * qZ), read back in 0..360; a rotation's forward is its +z.
namespace math {

Quat AngleAxis(float degrees, Vec3 axis);
Quat FromEuler(Vec3 degrees);
// Angles in [0, 360). At the poles (pitch +-90) the roll is folded into the yaw and read as 0.
Vec3 ToEuler(Quat q);
// Any angle in degrees mapped into [0, 360).
float WrapDegrees(float degrees);

// The rotation whose +z points along forward and whose +y leans toward up. A zero forward
// gives the identity; a forward parallel to up turns +z onto it by the shortest arc.
Quat LookRotation(Vec3 forward, Vec3 up = Up);

// Both along the shorter way, factor clamped to 0..1.
Quat Slerp(Quat a, Quat b, float t);
// Inline: it runs for every carried object every step.
inline Quat NLerp(Quat a, Quat b, float t) {
    if (glm::dot(a, b) < 0.0f) b = -b;
    const float k = Clamp01(t);
    return glm::normalize(
        Quat(a.w + (b.w - a.w) * k, a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k));
}

// Turns from toward to by at most maxDegrees (negative counts as 0) and lands on to exactly.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
// The angle in degrees of the smallest rotation taking a to b (0..180).
float Angle(Quat a, Quat b);
// The angle in degrees between two directions (0..180); 0 when either is zero.
float Angle(Vec3 from, Vec3 to);

}  // namespace math
