#include "game/town/InteractionIndicator.h"

#include "engine/math/Interpolation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

math::Vec3 InteractionIndicator::TargetScale() const {
    return isPlayerEntered ? interactionParameters.enteredLocalScale : interactionParameters.exitLocalScale;
}

math::Color InteractionIndicator::TargetColor() const {
    if (!isPlayerEntered) return interactionParameters.exitColor;
    return isPlayersContentEnough ? interactionParameters.enteredColorEnough
                                  : interactionParameters.enteredColorNotEnough;
}

namespace {
// Easing by a share of the rest stalls an ulp or so short of the target: a step that moves
// nothing lands on it, so a settled marker is seen as such.
template <typename Value>
Value EaseToward(Value current, Value target, float factor) {
    const Value eased = math::Lerp(current, target, factor);
    return eased == current ? target : eased;
}
}  // namespace

void InteractionIndicator::Step(float frameTime) const {
    Transform& marker = *interactionIndicatorTransform;
    const math::Vec3 targetScale = TargetScale();
    const math::Color targetColor = TargetColor();
    // Most sites' markers rest most of the time; every site steps its marker every frame.
    if (marker.LocalScale() == targetScale && interactionIndicatorSprite->Color() == targetColor) return;
    const float factor = frameTime * EaseRate;
    // A settled scale is not written: a write marks the transform moved.
    const math::Vec3 scale = EaseToward(marker.LocalScale(), targetScale, factor);
    if (scale != marker.LocalScale()) marker.SetLocalScale(scale);
    interactionIndicatorSprite->SetColor(
        EaseToward(interactionIndicatorSprite->Color(), targetColor, factor));
}
