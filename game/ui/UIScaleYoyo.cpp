/*
 * Restarts an endless scale tween on each enable.
 */
#include "game/ui/UIScaleYoyo.h"

#include "engine/math/MathTypes.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

void UIScaleYoyo::OnEnable() {
    // Without this, a pulse left from an earlier enable could drive the scale alongside the new
    // one.
    DOKill(transform());
    transform().SetLocalScale(math::One);
    DOScale(transform(), kPulseScale, kPulseDuration).SetLoops(-1, LoopType::Yoyo).SetEase(ease);
}
