#pragma once
#include "engine/math/MathTypes.h"

// How every payer pays: money pick-ups burst out above it, spinning, and scatter on the ground,
// where the rider collects them. Building customers, picnic guests and the vendor share it.
namespace MoneyBurst {

inline constexpr math::Vec3 LiftAbovePayer{0.0f, 2.0f, 0.0f};
inline constexpr float ScatterRadius = 3.0f;
inline constexpr float MinSpin = 1.0f;
inline constexpr float MaxSpin = 5.0f;
// Pushed for one physics step, not struck: a force, not an impulse.
inline constexpr math::Vec3 Push{0.0f, 500.0f, 0.0f};

// Takes `count` money pick-ups from the pool into the level around the payer, throws each one
// up and lists it with the level's objects and loose money. A count of zero or less pays nothing.
void Pay(math::Vec3 payerPosition, int count);

}  // namespace MoneyBurst
