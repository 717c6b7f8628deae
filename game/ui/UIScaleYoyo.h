#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

// Makes a UI element pulse between its normal size and 1.2 times it while it is enabled.
// Every enable starts the pulse afresh from scale 1, whatever state it was left in.
class UIScaleYoyo : public Component {
  public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseDuration = 0.6f;

    explicit UIScaleYoyo(Ease ease = Ease::InOutSine) : ease(ease) {}

    void OnEnable() override;

    Ease ease;  // set in the scene
};
