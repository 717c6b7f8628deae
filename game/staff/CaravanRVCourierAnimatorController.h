#pragma once
#include "game/staff/CourierAnimatorBase.h"

class CaravanRVCourierAI;

// The RV courier's scooter rider: the same states and triggers as every courier's.
class CaravanRVCourierAnimatorController : public CourierAnimatorBase {
  public:
    // Remembers the courier and starts in the idle state.
    void Initialize(CaravanRVCourierAI& courier);

    CaravanRVCourierAI* controller = nullptr;
};
