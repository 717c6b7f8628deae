#pragma once
#include "engine/math/MathTypes.h"

// The sizes and colours a site's interaction indicator eases to. Authored per site; these
// defaults apply only where a site authored nothing.
struct InteractionSpriteParameters {
    math::Color enteredColorEnough{0.0f, 1.0f, 0.0f, 1.0f};
    math::Color enteredColorNotEnough{0.0f, 1.0f, 0.0f, 1.0f};
    math::Vec3 enteredLocalScale{0.0f, 0.0f, 0.0f};
    math::Color exitColor{1.0f, 1.0f, 1.0f, 1.0f};
    math::Vec3 exitLocalScale{1.0f, 1.0f, 1.0f};
};
