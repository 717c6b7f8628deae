#pragma once
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

// The scooter rider's animation every courier shares: idle on arrival, "Riding Vespa" and
// "Vespa Idle" set as the courier starts and stops.
class CourierAnimatorBase : public Component {
  public:
    static constexpr std::string_view IdleState = "Vespa Idle";
    static constexpr std::string_view RidingTrigger = "Riding Vespa";
    static constexpr std::string_view IdleTrigger = "Vespa Idle";

    // Sets the animation trigger `key`.
    void Play(std::string_view key);
    // The courier sets one of these every frame it drives or waits.
    void SetRiding() { SetKnown(ridingId_, RidingTrigger); }
    void SetIdle() { SetKnown(idleId_, IdleTrigger); }

    Animator* animator = nullptr;  // the rider model's, set in the template

  protected:
    // Starts in the idle state.
    void PlayIdleState();

  private:
    // Sets the trigger by the id kept from the first time it was found, by name until then.
    void SetKnown(Animator::TriggerId& id, std::string_view key);

    const Animator* idsOf_ = nullptr;  // the animator the ids were found in
    Animator::TriggerId ridingId_;
    Animator::TriggerId idleId_;
};
