#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/IResetable.h"
#include "game/data/Structs/StaffProperty.h"
#include "game/town/InteractionIndicator.h"

class Building;
class OPrefabInfo;
class PizzaShopSlot;
class Transform;

// The town's dispatch point: keeps the ask list of buildings waiting for pizzas, runs the
// shop's interaction indicator and spawns a courier for every hired member of its staff.
// Taking boxes at the shop belongs to the takers (rider, couriers).
class PizzaShop : public Component, public IResetable {
  public:
    PizzaShop() : Component(Ticks::Update) {}

    // Reopens or closes the hire slot, then spawns one courier per hired staff entry. The ask
    // list is left alone.
    void Initialize();
    void ResetBehaviour() override { Initialize(); }
    // The enough rule: the rider had room for another box when entering or leaving.
    void PlayerEntered(bool isEntered);
    // The hired entries of the shop staff record, in record order.
    std::vector<Structs::StaffProperty> CheckUnlockedCouriers() const;
    // The k-th courier starts at spawn point k.
    void SpawnCouriers(const std::vector<Structs::StaffProperty>& staffs);
    // A courier just hired through the panel; it starts at the first spawn point.
    void UnlockCourier(const Structs::StaffProperty& staff);

    void Update() override;

    // Where couriers load boxes and from which their waiting point is measured.
    Transform* InteractionIndicatorTransform() const { return indicator.interactionIndicatorTransform; }
    void SetInteractionIndicatorTransform(Transform* t) { indicator.interactionIndicatorTransform = t; }

    // Set in the scene.
    InteractionIndicator indicator;
    std::vector<Transform*> courierSpawnPoints;
    PizzaShopSlot* slot = nullptr;

    // The ask list: appended at the end by buildings, taken from the front by couriers.
    std::vector<Building*> buildingsThatAsksPizza;

  private:
    void ResetSlot();
    // A copy of the courier template, parented to the level and activated.
    OPrefabInfo& TakeCourier() const;
    void StartCourier(OPrefabInfo& courier, const Structs::StaffProperty& staff, const Transform& spawnPoint);
};
