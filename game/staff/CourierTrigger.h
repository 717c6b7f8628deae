#pragma once
#include "engine/scene/Component.h"

class Building;
class Collider;
class CourierAI;
class PizzaShop;

// The courier's dealings with the zones it rides through: at the pizza shop it takes a box
// every charge interval until its stack is full; in its selected building's zone it hands one
// over every charge interval while the building still needs pizzas. One timer serves both.
class CourierTrigger : public Component {
  public:
    // Remembers the courier and makes the body collider solid: the zones are the triggers.
    void Initialize(CourierAI& courier);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Building* EnteredBuilding() const { return enteredBuilding; }
    void SetEnteredBuilding(Building* building) { enteredBuilding = building; }
    PizzaShop* EnteredPizzaShop() const { return enteredPizzaShop; }
    void SetEnteredPizzaShop(PizzaShop* shop) { enteredPizzaShop = shop; }
    float Timer() const { return timer; }

    CourierAI* controller = nullptr;
    Collider* mainCollider = nullptr;  // set in the template; falls back to the one on this object

  private:
    void StayAtPizzaShop(Collider& zone);
    void StayAtBuilding();
    // Advances the timer by one physics step; true when it has passed the charge interval.
    bool Charge();

    // The selected building whose zone the courier is in.
    Building* enteredBuilding = nullptr;
    PizzaShop* enteredPizzaShop = nullptr;
    float timer = 0.0f;
};
