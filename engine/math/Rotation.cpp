#include "engine/math/Rotation.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Interpolation.h"

namespace math {
namespace {

// Below this cosine of the pitch, yaw and roll turn about the same axis and cannot be told
// apart; well above the rounding left by a float quaternion at an exact pole.
constexpr double kPoleCosine = 1e-6;
constexpr float kTinyLength = 1e-6f;

float ToDegrees(double radians) {
    return static_cast<float>(radians * 180.0 / 3.14159265358979323846);
}

// The shortest turn taking +z onto the unit direction to.
Quat FromForward(Vec3 to) {
    const Vec3 axis = glm::cross(Forward, to);
    const float sinAngle = glm::length(axis);
    if (sinAngle < kTinyLength) return to.z > 0.0f ? Identity : AngleAxis(180.0f, Up);
    return glm::angleAxis(std::atan2(sinAngle, glm::dot(Forward, to)), axis / sinAngle);
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    const float length = glm::length(axis);
    if (length < kTinyLength) return Identity;
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;  // -tiny + 360 rounds up to 360
    return wrapped + 0.0f;                     // no -0
}

Vec3 ToEuler(Quat q) {
    // Worked in double from the rotation matrix of Ry * Rx * Rz:
    //   m12 = -sin(x), m02 = sin(y)cos(x), m22 = cos(y)cos(x), m10 = cos(x)sin(z), m11 = cos(x)cos(z).
    const double len =
        std::sqrt(double(q.w) * q.w + double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    if (len == 0.0) return Zero;
    const double w = q.w / len, x = q.x / len, y = q.y / len, z = q.z / len;
    const double m00 = 1 - 2 * (y * y + z * z);
    const double m02 = 2 * (x * z + w * y);
    const double m10 = 2 * (x * y + w * z);
    const double m11 = 1 - 2 * (x * x + z * z);
    const double m12 = 2 * (y * z - w * x);
    const double m20 = 2 * (x * z - w * y);
    const double m22 = 1 - 2 * (x * x + y * y);

    const double cosPitch = std::hypot(m02, m22);
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosPitch > kPoleCosine) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // At the pole only yaw +- roll is defined: read all of it as yaw.
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(ToDegrees(pitch)), WrapDegrees(ToDegrees(yaw)), WrapDegrees(ToDegrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float length = glm::length(forward);
    if (length < kTinyLength) return Identity;
    const Vec3 z = forward / length;
    const Vec3 side = glm::cross(up, z);
    const float sideLength = glm::length(side);
    if (sideLength < kTinyLength) return FromForward(z);
    const Vec3 x = side / sideLength;
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

float Angle(Quat a, Quat b) {
    // atan2 of the relative rotation stays exact for tiny angles, where acos of a dot does not.
    const Quat r = glm::normalize(glm::conjugate(a) * b);
    const double sinHalf = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
    return ToDegrees(2.0 * std::atan2(sinHalf, std::abs(double(r.w))));
}

float Angle(Vec3 from, Vec3 to) {
    if (glm::length(from) < kTinyLength || glm::length(to) < kTinyLength) return 0.0f;
    return ToDegrees(std::atan2(double(glm::length(glm::cross(from, to))), double(glm::dot(from, to))));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    if (maxDegrees <= 0.0f) return from;
    const float angle = Angle(from, to);
    if (angle <= maxDegrees) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace math
