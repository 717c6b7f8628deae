#pragma once
#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/player/ZoneContacts.h"

class Area;
class Building;
class CaravanRV;
class CaravanRVSlot;
class Collider;
class GameObject;
class PizzaShop;
class PizzaShopSlot;
class PlayerController;
class UpgradeGarage;
class VendorAI;

// Turns the rider's standing in a site's zone into an action: taking pizzas, delivering them,
// buying, opening a panel, collecting the caravan RV's takings. One charge timer, shared by
// every zone, runs while a zone's conditions hold and fills the bar over the rider; the action
// fires in the first physics step in which the timer exceeds the zone's threshold.
class PlayerTrigger : public Component {
  public:
    // One kind of zone the rider acts in, registered once in zoneKinds: its tag and what
    // entering, standing in and leaving it do.
    struct ZoneKind {
        std::string_view tag;
        // Stores the site and tells it; false when the site's panel is already open from this
        // visit, so the charge is not restarted.
        bool (*enter)(PlayerTrigger& trigger, Collider& zone);
        void (*stay)(PlayerTrigger& trigger, Collider& zone);
        void (*exit)(PlayerTrigger& trigger);
    };
    // The kind of a zone by its tag; null for any other collider.
    static const ZoneKind* KindOf(const GameObject& zone);

    static constexpr float DeliveryChargeTime = 0.1f;

    PlayerTrigger() : Component(Ticks::Fixed) {}

    void Initialize(PlayerController* playerController) { controller = playerController; }

    // Opens the next physics step for the zones' stay events.
    void FixedUpdate() override { contacts.NextStep(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float Timer() const { return timer; }

    PlayerController* controller = nullptr;
    float timer = 0.0f;
    // The site of the last zone of each kind entered; none after leaving it.
    Building* enteredBuilding = nullptr;
    PizzaShop* enteredPizzaShop = nullptr;
    PizzaShopSlot* enteredPizzaShopSlot = nullptr;
    CaravanRVSlot* enteredCaravanRVSlot = nullptr;
    CaravanRV* enteredCaravanRV = nullptr;
    UpgradeGarage* enteredUpgradeGarage = nullptr;
    Area* enteredArea = nullptr;
    VendorAI* enteredVendor = nullptr;

  private:
    // Every kind of zone, in the order a zone's tag is tested.
    static const std::array<ZoneKind, 8> zoneKinds;

    ZoneContacts contacts;

    void CollectPizzas(Collider& other);
    void DeliverOrBuy();
    void Deliver();
    // A locked site: charges while the balance covers its unlockPrice, then unlocks it and
    // pays the whole price.
    template <class Site>
    void Buy(Site& site);
    template <class Site>
    void ChargeThenEnter(Site& site);
    void OpenHireSlot();
    void OpenCaravanRVHireSlot();
    // Collects the caravan RV's till.
    void CollectTakings();
    void OpenUpgradeGarage();

    // Adds one physics step to the timer and shows timer / threshold on the bar.
    void Charge(float threshold);
    // Empties the bar and restarts the timer after a completed action.
    void Finish();
    void ResetBar();
};
