#pragma once
#include <string_view>

#include "engine/scene/Component.h"

class Animator;

// The scooter rider's animation every courier shares: idle on arrival, "Riding Vespa" and
// "Vespa Idle" set as the courier starts and stops.
class CourierAnimatorBase : public Component {
  public:
    static constexpr std::string_view IdleState = "Vespa Idle";
    static constexpr std::string_view RidingTrigger = "Riding Vespa";
    static constexpr std::string_view IdleTrigger = "Vespa Idle";

    // Sets the animation trigger `key`.
    void Play(std::string_view key);
    void SetRiding() { Play(RidingTrigger); }
    void SetIdle() { Play(IdleTrigger); }

    Animator* animator = nullptr;  // the rider model's, set in the template

  protected:
    // Starts in the idle state.
    void PlayIdleState();
};
