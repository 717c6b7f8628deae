#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/data/Structs/StaffProperty.h"
#include "game/staff/CourierBase.h"

class Building;
class CourierAnimatorController;
class CourierTrigger;
class PizzaShop;

// A hired courier of the pizza shop (pool template 4): the courier's job for the town's
// buildings. It loads at the shop, waits at a point 16 units along +z from the shop while
// fewer than 3 buildings ask, and serves the oldest building on the shop's ask list.
class CourierAI : public CourierBase {
  public:
    static constexpr glm::vec3 WaitingPointOffset{0.0f, 0.0f, 16.0f};

    // Set-up of a copy just taken from the pool, parented to the level and activated: takes
    // its sibling components, warps to startPosition (the agent turns it as it drives, so the
    // rotation is not applied), joins the level's hired couriers and starts Work.
    void Initialize(Structs::StaffProperty staffProperty, glm::vec3 startPosition, glm::quat startRotation,
                    PizzaShop& pizzaShop);
    // Refreshes the staff entry by name from the shop staff record (an empty entry if none
    // matches); called after each staff upgrade.
    void Initialize();
    // The top box jumps to the building's customer; the building counts it once it lands.
    void GivePizza(Building* building);

    // Whether the selected building still needs pizzas, fresh for the routine's tests.
    void Update() override;

    ::CourierAnimatorController* CourierAnimatorController() const { return courierAnimatorController; }
    ::CourierTrigger* CourierTrigger() const { return courierTrigger; }
    Building* SelectedBuilding() const { return selectedBuilding; }
    void SetSelectedBuilding(Building* building) { selectedBuilding = building; }
    const Structs::StaffProperty& StaffProperty() const { return staffProperty; }
    bool BuildingStillNeedsPizza() const { return buildingStillNeedsPizza; }

  private:
    const Transform& SitePoint() const override;
    glm::vec3 WaitingOffset() const override { return WaitingPointOffset; }
    bool InSiteZone() const override;
    int ListedClients() const override;
    void SelectFirstListed() override;
    const Transform& ClientPoint() const override;
    bool InNoClientZone() const override;
    bool InSelectedClientZone() const override;
    bool ClientStillNeedsPizza() const override { return buildingStillNeedsPizza; }
    void RelistUnfinishedClient() override;

    ::CourierAnimatorController* courierAnimatorController = nullptr;
    ::CourierTrigger* courierTrigger = nullptr;
    // None until the first dispatch, then always the last building picked.
    Building* selectedBuilding = nullptr;
    Structs::StaffProperty staffProperty;
    PizzaShop* pizzaShop = nullptr;
    bool buildingStillNeedsPizza = false;
};
