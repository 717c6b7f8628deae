#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "game/data/Structs/StaffProperty.h"

class Building;
class CourierAnimatorController;
class CourierTrigger;
class NavAgent;
class PizzaShop;
class Stacker;
class Transform;

// A hired courier of the pizza shop (pool template 4). It rides a scooter on the walkable mesh
// and works without end: loads boxes at the shop until full, waits at a point 16 units along +z
// from the shop while fewer than 3 buildings ask, takes the oldest building off the shop's ask
// list, hands boxes over there until the building needs no more (fetching single boxes from
// the shop when it runs dry) and carries any leftovers on to the next building.
class CourierAI : public Component {
  public:
    static constexpr glm::vec3 WaitingPointOffset{0.0f, 0.0f, 16.0f};
    // Below this many listed buildings a loaded courier waits at the waiting point first.
    static constexpr int BusyAskList = 3;
    static constexpr float ArrivalDistance = 3.0f;

    CourierAI() : Component(Ticks::Update) {}

    // Set-up of a copy just taken from the pool, parented to the level and activated: takes
    // its sibling components, warps to startPosition (the agent turns it as it drives, so the
    // rotation is not applied), joins the level's hired couriers and starts Work.
    void Initialize(Structs::StaffProperty staffProperty, glm::vec3 startPosition, glm::quat startRotation,
                    PizzaShop& pizzaShop);
    // Refreshes the staff entry by name from the shop staff record (an empty entry if none
    // matches); called after each staff upgrade.
    void Initialize();
    // The endless job.
    Routine Work();
    // Clears the path, heads for t's position + offset and sets "Riding Vespa".
    void Go(const Transform& t, glm::vec3 offset = glm::vec3(0.0f));
    // Sets "Vespa Idle" and clears the path: the courier halts where it is.
    void Stop();
    // A box jumps from the shop zone's object onto the stack, and counts once it lands.
    void TakePizza(const Transform& pizzaShop);
    // The top box jumps to the building's customer; the building counts it once it lands.
    void GivePizza(Building* building);

    // Whether the selected building still needs pizzas, fresh for the routine's tests.
    void Update() override;

    // Boxes on the stack; boxes still in flight are not counted.
    int BoxCount() const;

    ::Stacker* Stacker() const { return stacker; }
    void SetStacker(::Stacker* s) { stacker = s; }
    ::CourierAnimatorController* CourierAnimatorController() const { return courierAnimatorController; }
    ::CourierTrigger* CourierTrigger() const { return courierTrigger; }
    Building* SelectedBuilding() const { return selectedBuilding; }
    void SetSelectedBuilding(Building* building) { selectedBuilding = building; }
    const Structs::StaffProperty& StaffProperty() const { return staffProperty; }
    bool BuildingStillNeedsPizza() const { return buildingStillNeedsPizza; }
    NavAgent& Agent() const { return *agent; }

  private:
    // The shop's point: where boxes are loaded and from where the waiting point is measured.
    const Transform& ShopPoint() const;
    const Transform& BuildingPoint() const;
    Routine Load();
    Routine Dispatch();
    Routine Deliver();

    ::Stacker* stacker = nullptr;
    ::CourierAnimatorController* courierAnimatorController = nullptr;
    ::CourierTrigger* courierTrigger = nullptr;
    NavAgent* agent = nullptr;
    // None until the first dispatch, then always the last building picked.
    Building* selectedBuilding = nullptr;
    Structs::StaffProperty staffProperty;
    PizzaShop* pizzaShop = nullptr;
    RoutineHandle workRoutine;
    bool buildingStillNeedsPizza = false;
};
