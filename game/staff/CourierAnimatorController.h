#pragma once
#include "game/staff/CourierAnimatorBase.h"

class CourierAI;

// The shop courier's scooter rider: idle on arrival, "Riding Vespa" and "Vespa Idle" set by
// the courier as it starts and stops.
class CourierAnimatorController : public CourierAnimatorBase {
  public:
    // Remembers the courier and starts in the idle state.
    void Initialize(CourierAI& courier);

    CourierAI* controller = nullptr;
};
