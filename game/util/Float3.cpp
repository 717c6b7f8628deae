/*
 * Gives Float3 an equality and a hash that agree: floats that SameComponent calls equal must get
 * the same ComponentHash, or a lookup could miss a key that is present.
 */
#include "game/util/Float3.h"

#include <bit>
#include <cmath>

namespace Extensions {
namespace {

bool SameComponent(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

std::uint32_t ComponentHash(float value) {
    if (value == 0.0f) return 0;  // 0 and -0 are equal
    // NaN has many bit patterns, so they are folded into one to match SameComponent.
    if (std::isnan(value)) return 0x7FC00000u;
    return std::bit_cast<std::uint32_t>(value);
}

}  // namespace

bool Float3::Equals(const Float3& other) const {
    return SameComponent(x_, other.x_) && SameComponent(y_, other.y_) && SameComponent(z_, other.z_);
}

std::int32_t Float3::GetHashCode() const {
    // Unsigned arithmetic wraps exactly as the signed 32-bit hash is meant to.
    constexpr auto kSeed = static_cast<std::uint32_t>(-307843816);
    constexpr auto kMultiplier = static_cast<std::uint32_t>(-1521134295);
    std::uint32_t hash = kSeed;
    // Multiplying before each addition makes the order count, so swapped components usually hash
    // differently.
    hash = hash * kMultiplier + ComponentHash(x_);
    hash = hash * kMultiplier + ComponentHash(y_);
    hash = hash * kMultiplier + ComponentHash(z_);
    return static_cast<std::int32_t>(hash);
}

}  // namespace Extensions
