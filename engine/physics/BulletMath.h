#pragma once
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Conversions between the game's glm values and Bullet's. Both use plain (w, x, y, z)
// rotation quaternions; only the member order differs.
inline btVector3 ToBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(glm::vec3 position, glm::quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
