#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/IResetable.h"

class Animator;
class Building;
class GameObject;
class Stacker;
class TextLabel3D;
class Transform;

// The person of a building who comes to the door when the building orders: shows an order
// bubble counting delivered and ordered pizzas, receives the boxes on its own stack, thanks the
// deliverer once the order is complete, pays with a money burst and walks back in with the
// boxes. The building's order cycle drives it; it has no cycle of its own.
class BuildingCustomer : public Component, public IResetable {
  public:
    static constexpr float PayDelay = 0.5f;
    static constexpr float WalkInDelay = 1.0f;
    static constexpr float WalkInDuration = 3.0f;
    static constexpr float ResetDelay = 3.1f;
    static constexpr float BubbleSwellRate = 8.0f;

    BuildingCustomer() : Component(Ticks::Update) {}

    // An order opens: called after the building has set its needPizza.
    void Initialize(Building& building);
    // Turns the count label toward the street, by the side of the town the building is on.
    void RepositionIndicatorTextParent(const Building& b);
    // Boxes back to the pool, look and bubble hidden, ready for the next order. Does nothing
    // before the first order.
    void ResetBehaviour() override;
    // The order is complete: the building may not ask again until the customer is back.
    void GoHome();
    Routine GoHomeRoutine();
    // A punch of the order bubble.
    void AnimateIndicator();
    void AnimateIdle(bool isMale);
    void AnimateBoxCarryIdle(bool isMale);
    void AnimateBoxCarryMove(bool isMale);
    // The money burst: one pick-up per pizza ordered.
    void Pay();
    void PickAVisual();
    void ToggleIndicator(bool isEnable);

    // The order bubble.
    void Update() override;

    ::Stacker& Stacker() const { return *stacker; }
    bool IsMale() const { return isMale; }
    bool CanAskPizza() const { return canAskPizza; }
    void SetCanAskPizza(bool can) { canAskPizza = can; }

    // Set in the scene; the stacker falls back to the one on this object.
    std::vector<GameObject*> maleVisuals;
    std::vector<GameObject*> femaleVisuals;
    Animator* maleAnimator = nullptr;
    Animator* femaleAnimator = nullptr;
    GameObject* Indicator = nullptr;
    GameObject* IndicatorPizzaImage = nullptr;
    TextLabel3D* IndicatorText = nullptr;
    Transform* IndicatorTextParent = nullptr;
    TextLabel3D* IndicatorResponseText = nullptr;
    ::Stacker* stacker = nullptr;
    Transform* AskTransform = nullptr;

    GameObject* currentVisual = nullptr;
    Animator* currentAnimator = nullptr;
    Building* building = nullptr;
    // The order size as drawn: the number of pick-ups paid, whatever arrives.
    int willGive = 0;
    bool isMale = false;
    bool canAskPizza = false;

  private:
    void Play(std::string_view state);
    void ShowOpenOrder();
    void ShowCompletedOrder(float frameTime);
};
