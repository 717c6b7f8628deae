#pragma once
#include "engine/scene/Component.h"

class MoneyMagnet;

// The trigger zone of a money pick-up, on its own child object: only this collider's enters
// reach the magnet. The pick-up's body collider hears nothing, so the many pick-ups resting in
// the town's zones cost no trigger bookkeeping.
class MoneyTrigger : public Component {
  public:
    explicit MoneyTrigger(MoneyMagnet& magnet) : magnet_(magnet) {}

    void OnTriggerEnter(Collider& other) override;

  private:
    MoneyMagnet& magnet_;
};
