#pragma once
#include "engine/scene/Component.h"

class Animator;
class CaravanRV;
class Collider;
class TextLabel3D;

// The RV courier hire spot beside the caravan RV. Open (trigger enabled, a character playing
// "HireMe") while RV staff can still be hired; standing on it opens the RV hire panel.
class CaravanRVSlot : public Component {
  public:
    void Initialize(CaravanRV* caravanRV);
    // Opens or closes the slot by the rule above.
    void ResetBehaviour();
    // True when every entry of the RV staff record is hired, and for an empty record.
    bool CheckIsAllStaffsHired() const;
    // The rider stood on the slot long enough: marks it and opens the RV hire panel.
    void PlayerEntered();
    // Leaving does not close the panel.
    void PlayerExited() { isInside = false; }

    bool IsInside() const { return isInside; }
    void SetIsInside(bool inside) { isInside = inside; }

    // Set in the scene.
    CaravanRV* controller = nullptr;
    Animator* hireMeCharacter = nullptr;
    Collider* col = nullptr;
    TextLabel3D* hireLabel = nullptr;

  private:
    bool isInside = false;
};
