#pragma once
#include <cstdint>

// World axes along which a rigid body may not move or about which it may not turn.
enum class RigidBodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasConstraint(RigidBodyConstraints set, RigidBodyConstraints c) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(c)) == static_cast<std::uint8_t>(c);
}
