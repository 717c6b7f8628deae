#pragma once
#include <string_view>

#include "engine/scene/Component.h"

class Animator;
class CourierAI;

// The scooter rider's animation: idle on arrival, "Riding Vespa" and "Vespa Idle" set by the
// courier as it starts and stops.
class CourierAnimatorController : public Component {
  public:
    static constexpr std::string_view IdleState = "Vespa Idle";
    static constexpr std::string_view RidingTrigger = "Riding Vespa";
    static constexpr std::string_view IdleTrigger = "Vespa Idle";

    // Remembers the courier and starts in the idle state.
    void Initialize(CourierAI& courier);
    // Sets the animation trigger `key`.
    void Play(std::string_view key);

    CourierAI* controller = nullptr;
    Animator* animator = nullptr;  // the rider model's, set in the template
};
