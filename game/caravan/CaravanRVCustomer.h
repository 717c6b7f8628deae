#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "game/town/InteractionSpriteParameters.h"

class Animator;
class CaravanRV;
class SpriteRenderer;
class Stacker;
class Transform;

// A customer seated at the caravan RV for the whole level. It sits idle for a random time,
// orders a random number of pizzas, waits on the RV's list until RV couriers have brought them
// all, pays the order into the RV's till (in pizzas) and eats one box every 5 s; then again.
// Nothing moves it and the rider never serves it.
class CaravanRVCustomer : public Component {
  public:
    static constexpr std::string_view SitState = "Sit";
    static constexpr float EatDuration = 5.0f;

    CaravanRVCustomer() : Component(Ticks::Update) {}

    // Falls back to the Stacker on its own object, then starts the ask-and-eat cycle (once:
    // a second call restarts it rather than running two).
    void Initialize();
    // One pizza of the order has landed on the pile.
    void GetPizza() { --needPizza; }
    // Pays, then eats the pile box by box.
    void Eat();
    // The whole order goes into the level's current RV's till, before anything is eaten.
    void Pay();
    Routine EatRoutine();
    Routine AskPizza();
    void Animate(std::string_view key);

    // Whether the pile holds a pizza.
    void Update() override;

    ::Stacker* Stacker() const { return stacker; }
    Transform* InteractionIndicatorTransform() const { return interactionIndicatorTransform; }
    bool IsPlayersContentEnough() const { return isPlayersContentEnough; }

    // Set in the scene. Couriers hand over pizzas at the seat's point; the customer never
    // animates its indicator.
    Transform* interactionIndicatorTransform = nullptr;
    SpriteRenderer* interactionIndicatorSprite = nullptr;
    CaravanRV* caravanRV = nullptr;
    InteractionSpriteParameters interactionParameters;
    // Pizzas of the current order still to come, and the order's size (also its payment).
    int needPizza = 0;
    int totalNeed = 0;
    bool isPlayerEntered = false;
    bool isPlayersContentEnough = false;
    ::Stacker* stacker = nullptr;
    Animator* animator = nullptr;
    bool eating = false;

  private:
    // Enters the order on the waiting lists, oldest first and once.
    void Ask();
    void LeaveWaitingList();

    RoutineHandle askRoutine;
    RoutineHandle eatRoutine;
};
