#pragma once
#include "engine/scene/Component.h"

class Animator;
class Area;
class Collider;
class PizzaShop;
class TextLabel3D;

// The courier hire spot beside the shop. Open (zone enabled, a character playing "HireMe")
// once its area is unlocked and while staff can still be hired; standing on it opens the
// courier hire panel.
class PizzaShopSlot : public Component {
  public:
    void Initialize(PizzaShop* pizzaShop);
    // Opens or closes the slot by the rule above.
    void ResetBehaviour();
    // True when every entry of the shop staff record is hired, and for an empty record.
    bool CheckIsAllStaffsHired() const;
    // The rider stood on the slot long enough: marks it and opens the hire panel.
    void PlayerEntered();
    // Leaving does not close the panel.
    void PlayerExited() { isInside = false; }

    bool IsInside() const { return isInside; }
    void SetIsInside(bool inside) { isInside = inside; }

    // Set in the scene.
    PizzaShop* controller = nullptr;
    Animator* hireMeCharacter = nullptr;
    Area* areaToUnlock = nullptr;
    Collider* col = nullptr;
    TextLabel3D* hireLabel = nullptr;

  private:
    bool isInside = false;
};
