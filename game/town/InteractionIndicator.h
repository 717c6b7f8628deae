#pragma once
#include "game/town/InteractionSpriteParameters.h"

class SpriteRenderer;
class Transform;

// The flat marker in front of a site where the rider stands to act. Every animating site
// (area, building, pizza shop, caravan RV, vendor) holds one and runs Step at the start of
// its frame tick; the site decides the enough rule, this only shows it.
struct InteractionIndicator {
    static constexpr float EaseRate = 9.0f;

    // Set in the scene. The transform doubles as the site's service point for couriers.
    Transform* interactionIndicatorTransform = nullptr;
    SpriteRenderer* interactionIndicatorSprite = nullptr;
    InteractionSpriteParameters interactionParameters;
    bool isPlayerEntered = false;
    bool isPlayersContentEnough = false;

    // Eases scale and tint toward the targets of the current state by frameTime x 9 of the
    // remaining difference (all of it from a frame of 1/9 s on). Runs whether shown or hidden.
    void Step(float frameTime) const;
    math::Vec3 TargetScale() const;
    math::Color TargetColor() const;
};
