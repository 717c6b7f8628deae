#pragma once
#include <cstdint>

// How AddForce and AddTorque treat their argument.
enum class ForceMode : std::uint8_t {
    Force,          // applied over the next physics step: delta v = F * step / mass
    Acceleration,   // as Force, ignoring mass: delta v = a * step
    Impulse,        // at once at the next step: delta v = J / mass
    VelocityChange  // at once, ignoring mass: delta v = dv
};
