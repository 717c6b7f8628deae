#pragma once
#include <cstdint>

#include "engine/math/MathTypes.h"

// The game's seeded random numbers: a PCG32 generator (O'Neill's XSH RR variant) with our own
// mapping to ranges, so a seed gives the same run with every standard library.
class Random {
  public:
    static constexpr std::uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;

    explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // 32 uniformly distributed bits.
    std::uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform between a and b, both ends included; a > b works the same way round.
    float Range(float a, float b);
    // Uniform in [a, b) for a < b; a when a == b; in (b, a] for a > b.
    int Range(int a, int b);
    // Uniform inside the sphere of radius 1 (surface included).
    math::Vec3 InsideUnitSphere();

  private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    std::uint32_t Below(std::uint32_t bound);

    std::uint64_t state_ = 0;
};
