#include "engine/math/Random.h"

#include <algorithm>

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;  // odd: the stream
constexpr float kUnitSteps = 16777215.0f;                     // 2^24 - 1: exact in float
}  // namespace

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Random::Value() {
    return static_cast<float>(NextUInt() >> 8) / kUnitSteps;
}

float Random::Range(float a, float b) {
    const float t = Value();
    // The two-sided form gives exactly a at 0 and exactly b at 1; the clamp catches rounding.
    const float v = a * (1.0f - t) + b * t;
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    // The span of two 32-bit ints always fits 32 unsigned bits.
    if (a < b) {
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
        return static_cast<int>(static_cast<std::int64_t>(a) + Below(span));
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(a) - b);
    return static_cast<int>(static_cast<std::int64_t>(a) - Below(span));
}

math::Vec3 Random::InsideUnitSphere() {
    // Rejection from the cube keeps the density uniform.
    for (;;) {
        const math::Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Lemire's multiply-and-reject.
    std::uint64_t product = std::uint64_t(NextUInt()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t(NextUInt()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}
