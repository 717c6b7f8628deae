#pragma once
#include <cmath>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Four floats worked on at once, in one register. Each lane does the very IEEE operation a
// line of scalar code does, so code that keeps glm's (or the scalar) order of operations keeps
// its results bit for bit, in a quarter of the operations. Comparisons give a mask per lane,
// and mask ? a : b picks per lane.
namespace math {

using Lanes = float __attribute__((vector_size(16)));

inline Lanes Splat(float value) {
    return Lanes{value, value, value, value};
}

// x, y, z in the first three lanes, 0 in the last.
inline Lanes ToLanes(glm::vec3 v) {
    return Lanes{v.x, v.y, v.z, 0.0f};
}
inline glm::vec3 ToVec3(Lanes lanes) {
    return {lanes[0], lanes[1], lanes[2]};
}

// Four floats laid out as glm lays them out (a vec4's x, y, z, w; a quaternion's too), moved
// in and out of a register as they lie.
template <class FourFloats>
Lanes BitsToLanes(const FourFloats& four) {
    static_assert(sizeof(FourFloats) == sizeof(Lanes));
    Lanes lanes;
    std::memcpy(&lanes, &four, sizeof lanes);
    return lanes;
}
template <class FourFloats>
FourFloats LanesToBits(Lanes lanes) {
    static_assert(sizeof(FourFloats) == sizeof(Lanes));
    FourFloats four;
    std::memcpy(&four, &lanes, sizeof four);
    return four;
}

inline Lanes ToLanes(const glm::vec4& v) {
    return BitsToLanes(v);
}
inline glm::vec4 ToVec4(Lanes lanes) {
    return LanesToBits<glm::vec4>(lanes);
}
// In glm's storage order: x, y, z, w.
inline Lanes ToLanes(const glm::quat& q) {
    return BitsToLanes(q);
}
inline glm::quat ToQuat(Lanes lanes) {
    return LanesToBits<glm::quat>(lanes);
}

// Quaternions in lanes, as glm works them out (x, y, z, w in lanes 0..3).

// glm's dot: (w w + x x) + (y y + z z).
inline float QuatDot(Lanes a, Lanes b) {
    const Lanes products = a * b;
    return (products[3] + products[0]) + (products[1] + products[2]);
}

// glm's a * b: every lane sums its four products in glm's order. A difference is taken as the
// sum with the negated product, which is what IEEE defines a difference to be.
inline Lanes QuatProduct(Lanes a, Lanes b) {
    const Lanes first = Splat(a[3]) * b;
    const Lanes second =
        __builtin_shufflevector(a, a, 0, 1, 2, 0) * __builtin_shufflevector(b, b, 3, 3, 3, 0);
    const Lanes third = __builtin_shufflevector(a, a, 1, 2, 0, 1) * __builtin_shufflevector(b, b, 2, 0, 1, 1);
    const Lanes fourth =
        __builtin_shufflevector(a, a, 2, 0, 1, 2) * __builtin_shufflevector(b, b, 1, 2, 0, 2);
    // w takes its second and third products negated, x, y and z add them.
    const Lanes signedSecond = __builtin_shufflevector(second, -second, 0, 1, 2, 7);
    const Lanes signedThird = __builtin_shufflevector(third, -third, 0, 1, 2, 7);
    return ((first + signedSecond) + signedThird) - fourth;
}

// glm::normalize: the identity for a zero length.
inline Lanes QuatNormalize(Lanes q) {
    const float length = std::sqrt(QuatDot(q, q));
    if (length <= 0.0f) return Lanes{0.0f, 0.0f, 0.0f, 1.0f};
    return q * Splat(1.0f / length);
}

// glm::inverse: the conjugate over the squared length.
inline Lanes QuatInverse(Lanes q) {
    return __builtin_shufflevector(q, -q, 4, 5, 6, 3) / Splat(QuatDot(q, q));
}

}  // namespace math
