#pragma once
#include "game/data/Constants.h"
#include "game/staff/CourierTriggerOf.h"

class Building;
class CourierAI;
class PizzaShop;

// The shop courier's zones: the pizza shop's ("PizzaShop"), where it loads, and its selected
// building's ("Building"), where it hands boxes over.
struct ShopCourierZones {
    using AI = CourierAI;
    using Site = PizzaShop;
    using Client = Building;
    static constexpr std::string_view siteTag = Constants::Tags::PizzaShop;
    static constexpr std::string_view clientTag = Constants::Tags::Building;
    static Building* Selected(const CourierAI& courier);
};

extern template class CourierTriggerOf<ShopCourierZones>;

class CourierTrigger : public CourierTriggerOf<ShopCourierZones> {
  public:
    Building* EnteredBuilding() const { return enteredClient; }
    void SetEnteredBuilding(Building* building) { enteredClient = building; }
    PizzaShop* EnteredPizzaShop() const { return enteredSite; }
    void SetEnteredPizzaShop(PizzaShop* shop) { enteredSite = shop; }
};
