#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/IResetable.h"
#include "game/data/Structs/StaffProperty.h"
#include "game/town/InteractionIndicator.h"

class CaravanRVCustomer;
class CaravanRVSlot;
class OPrefabInfo;
class Transform;

// The side business parked in town. Its seated customers pay into the till, counted in
// pizzas, once RV couriers have brought their whole order; the rider collects the full till by
// standing at the RV, which turns it into money at moneyEarnByPizza a pizza. The RV also keeps
// the customers' waiting list and spawns an RV courier for every hired entry of its staff.
class CaravanRV : public Component, public IResetable {
  public:
    static constexpr float IconInterval = 0.1f;

    CaravanRV() : Component(Ticks::Update) {}

    // Resets the hire slot, empties the till, spawns the hired couriers, then starts every
    // customer's cycle in array order.
    void Initialize();
    void ResetBehaviour() override { Initialize(); }
    // The enough rule, evaluated on entry and exit only: the till was full.
    void PlayerEntered(bool isEntered);
    // Credits the whole till at once and shows one icon per pizza from the full marker.
    void GetMoney();
    // One money icon from the marker to the counter every 0.1 s, `count` times.
    Routine MoneyEarnVisualizeRoutine(int count);
    // The hired entries of the RV staff record, in record order.
    std::vector<Structs::StaffProperty> CheckUnlockedCouriers() const;
    // The k-th courier starts at spawn point k.
    void SpawnCouriers(const std::vector<Structs::StaffProperty>& staffs);
    // A courier just hired through the panel; it starts at the first spawn point.
    void UnlockCourier(const Structs::StaffProperty& staff);

    // Indicator, till clamp, full marker.
    void Update() override;

    // Where RV couriers load boxes and from which their waiting point is measured.
    Transform* InteractionIndicatorTransform() const { return indicator.interactionIndicatorTransform; }
    bool IsPlayersContentEnough() const { return indicator.isPlayersContentEnough; }
    CaravanRVSlot* Slot() const { return slot; }

    // Set in the scene.
    InteractionIndicator indicator;
    std::vector<Transform*> courierSpawnPoints;
    std::vector<CaravanRVCustomer*> customers;
    CaravanRVSlot* slot = nullptr;
    Transform* canGetMoneySprite = nullptr;
    // The till's capacity, and the amount at which it can be collected.
    int minimumMoneyToGet = 0;

    // Customers waiting for pizzas, oldest first: they append themselves, couriers take the
    // front.
    std::vector<CaravanRVCustomer*> customersThatAsksPizza;
    // The till, in pizzas paid for; not saved.
    int currentMoney = 0;
    RoutineHandle moneyEarnVisualizeRoutine;

    // Pizzas' worth the rider has collected from the till since the level began: the books a
    // long session is checked against (a till can empty and refill within one frame).
    long long PizzasCollected() const { return pizzasCollected_; }

  private:
    long long pizzasCollected_ = 0;

    void ResetSlot();
    // A copy of the RV courier template, parented to the level and activated.
    OPrefabInfo& TakeCourier() const;
    void StartCourier(OPrefabInfo& courier, const Structs::StaffProperty& staff, const Transform& spawnPoint);
};
