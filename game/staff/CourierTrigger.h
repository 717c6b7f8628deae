#pragma once
#include "game/staff/CourierTriggerBase.h"

class Building;
class CourierAI;
class PizzaShop;

// The shop courier's zones: the pizza shop's ("PizzaShop"), where it loads, and its selected
// building's ("Building"), where it hands boxes over.
class CourierTrigger : public CourierTriggerBase {
  public:
    // Remembers the courier and makes the body collider solid: the zones are the triggers.
    void Initialize(CourierAI& courier);

    Building* EnteredBuilding() const { return enteredBuilding; }
    void SetEnteredBuilding(Building* building) { enteredBuilding = building; }
    PizzaShop* EnteredPizzaShop() const { return enteredPizzaShop; }
    void SetEnteredPizzaShop(PizzaShop* shop) { enteredPizzaShop = shop; }

    CourierAI* controller = nullptr;

  private:
    CourierBase& Courier() const override;
    std::string_view SiteTag() const override;
    std::string_view ClientTag() const override;
    void EnterSite(Collider& zone) override;
    bool EnterClient(Collider& zone) override;
    void ExitSite() override { enteredPizzaShop = nullptr; }
    void ExitClient() override { enteredBuilding = nullptr; }
    bool CanGive() const override;
    void Give() override;

    // The selected building whose zone the courier is in.
    Building* enteredBuilding = nullptr;
    PizzaShop* enteredPizzaShop = nullptr;
};
