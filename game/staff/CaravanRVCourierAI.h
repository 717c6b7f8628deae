#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/data/Structs/StaffProperty.h"
#include "game/staff/CourierBase.h"

class CaravanRV;
class CaravanRVCourierAnimatorController;
class CaravanRVCourierTrigger;
class CaravanRVCustomer;

// A hired courier of the caravan RV (pool template 5): the pizza-shop courier's job for the
// RV's seated customers. It loads at the RV, waits 2 units along +x from the RV's point while
// fewer than 3 customers wait, and serves the longest-waiting customer. Capacity and charge
// interval come from the shop staff record's levels, like every courier's.
class CaravanRVCourierAI : public CourierBase {
  public:
    static constexpr glm::vec3 WaitingPointOffset{2.0f, 0.0f, 0.0f};

    // Set-up of a copy just taken from the pool, parented to the level and activated: takes
    // its sibling components, warps to startPosition, faces startRotation and starts Work. It
    // joins no list of the level.
    void Initialize(Structs::StaffProperty staffProperty, glm::vec3 startPosition, glm::quat startRotation,
                    CaravanRV& caravanRV);
    // Refreshes the staff entry by name from the RV staff record (an empty entry if none
    // matches).
    void Initialize();
    // The top box jumps to the customer's table; the customer counts it once it lands.
    void GivePizza(CaravanRVCustomer* customer);

    // Whether the selected customer still needs pizzas, fresh for the routine's tests.
    void Update() override;

    ::CaravanRVCourierAnimatorController* CourierAnimatorController() const {
        return courierAnimatorController;
    }
    ::CaravanRVCourierTrigger* CourierTrigger() const { return courierTrigger; }
    CaravanRVCustomer* SelectedCustomer() const { return selectedCustomer; }
    void SetSelectedCustomer(CaravanRVCustomer* customer) { selectedCustomer = customer; }
    const Structs::StaffProperty& StaffProperty() const { return staffProperty; }
    bool CustomerStillNeedsPizza() const { return customerStillNeedsPizza; }

  private:
    const Transform& SitePoint() const override;
    glm::vec3 WaitingOffset() const override { return WaitingPointOffset; }
    bool InSiteZone() const override;
    int ListedClients() const override;
    void SelectFirstListed() override;
    const Transform& ClientPoint() const override;
    bool InNoClientZone() const override;
    bool InSelectedClientZone() const override;
    bool ClientStillNeedsPizza() const override { return customerStillNeedsPizza; }
    void RelistUnfinishedClient() override;

    ::CaravanRVCourierAnimatorController* courierAnimatorController = nullptr;
    ::CaravanRVCourierTrigger* courierTrigger = nullptr;
    // None until the first dispatch, then always the last customer picked.
    CaravanRVCustomer* selectedCustomer = nullptr;
    Structs::StaffProperty staffProperty;
    CaravanRV* caravanRV = nullptr;
    bool customerStillNeedsPizza = false;
};
