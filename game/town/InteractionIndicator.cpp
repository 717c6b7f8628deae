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

void InteractionIndicator::Step(float frameTime) const {
    const float factor = frameTime * EaseRate;
    Transform& marker = *interactionIndicatorTransform;
    // A settled marker is not written: a write marks its transform moved.
    const math::Vec3 scale = math::Lerp(marker.LocalScale(), TargetScale(), factor);
    if (scale != marker.LocalScale()) marker.SetLocalScale(scale);
    interactionIndicatorSprite->SetColor(
        math::Lerp(interactionIndicatorSprite->Color(), TargetColor(), factor));
}
