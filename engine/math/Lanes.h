#pragma once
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

inline Lanes ToLanes(const glm::vec4& v) {
    Lanes lanes;
    std::memcpy(&lanes, &v, sizeof lanes);
    return lanes;
}
inline glm::vec4 ToVec4(Lanes lanes) {
    glm::vec4 v;
    std::memcpy(&v, &lanes, sizeof v);
    return v;
}

// In glm's storage order: x, y, z, w.
inline Lanes ToLanes(const glm::quat& q) {
    Lanes lanes;
    std::memcpy(&lanes, &q, sizeof lanes);
    return lanes;
}
inline glm::quat ToQuat(Lanes lanes) {
    glm::quat q;
    std::memcpy(&q, &lanes, sizeof q);
    return q;
}

}  // namespace math
