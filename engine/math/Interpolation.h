#pragma once
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math/MathTypes.h"

// Interpolation and stepping of scalars, vectors and colours. The clamped forms take factors
// such as "frame time x rate", which may exceed 1 after a long frame.
namespace math {

inline float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// Exact at t = 0 and t = 1, and a lerp between equal values keeps the value.
inline float LerpUnclamped(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t), LerpUnclamped(a.z, b.z, t)};
}
inline Color LerpUnclamped(Color a, Color b, float t) {
    return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
            LerpUnclamped(a.a, b.a, t)};
}

// Never leaves the span from a to b, even by rounding.
inline float Lerp(float a, float b, float t) {
    return std::clamp(LerpUnclamped(a, b, Clamp01(t)), std::min(a, b), std::max(a, b));
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

// Steps toward the target by at most maxDelta and lands on it exactly.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

}  // namespace math
