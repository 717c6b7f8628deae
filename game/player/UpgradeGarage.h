#pragma once
#include "engine/scene/Component.h"

// The upgrade garage site. Standing in its zone long enough opens the upgrade panel; the rider
// counts as inside from then until it leaves the zone, so a panel closed on the spot does not
// open again before the rider has left and come back.
class UpgradeGarage : public Component {
  public:
    // The zone's charge completed: marks the rider inside, opens the UI manager's upgrade panel
    // and gives a haptic pulse.
    void PlayerEntered();
    // The rider left the zone; the panel stays open.
    void PlayerExited() { isInside = false; }

    bool IsInside() const { return isInside; }

  private:
    bool isInside = false;
};
