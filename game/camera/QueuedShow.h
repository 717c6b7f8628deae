#pragma once
#include "engine/math/MathTypes.h"

class Transform;

// One camera visit: look at `t` from `offset` for `duration` seconds, closing in on the spot
// with the smoothing factor `smoothSpeed`.
struct QueuedShow {
    QueuedShow(Transform* t, math::Vec3 offset, float duration, float smoothSpeed)
        : t(t), offset(offset), duration(duration), smoothSpeed(smoothSpeed) {}

    Transform* t;
    math::Vec3 offset;
    float duration;
    float smoothSpeed;
};
