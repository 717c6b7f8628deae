#pragma once
#include "engine/math/MathTypes.h"
#include "engine/tween/TweenBuilder.h"

class Transform;

// Tweens of a transform on its scene's TweenManager, with the transform as their target:
// Kill(&transform) or DOKill(transform) stops them, and they end when its object is destroyed.
// Positions and jumps are in world space unless the name says Local; scale is local scale.
// Like every tween they keep running while the object is inactive.

TweenBuilder DOMove(Transform& transform, math::Vec3 end, float duration);
TweenBuilder DOLocalMove(Transform& transform, math::Vec3 end, float duration);
TweenBuilder DOScale(Transform& transform, math::Vec3 end, float duration);
TweenBuilder DOScale(Transform& transform, float end, float duration);
TweenBuilder DOJump(Transform& transform, math::Vec3 end, float power, int numJumps, float duration);
// Punches of local scale and local position; both end exactly where they started.
TweenBuilder DOPunchScale(Transform& transform, math::Vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
TweenBuilder DOPunchPosition(Transform& transform, math::Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
// Kills (or completes) every tween targeting the transform; returns how many.
int DOKill(Transform& transform, bool complete = false);
