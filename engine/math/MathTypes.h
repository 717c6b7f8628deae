#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The game's value types and world axes. The world is left-handed: x right, y up, z forward.
// glm's rotation formulas already give the game's sense of rotation (turning +z by +90 degrees
// about +y gives +x), so the types are glm's own.
namespace math {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;
// r, g, b, a in 0..1 (also reachable as x, y, z, w).
using Color = glm::vec4;

inline constexpr Vec3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 Back{0.0f, 0.0f, -1.0f};
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Down{0.0f, -1.0f, 0.0f};

inline const Quat Identity{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace math
