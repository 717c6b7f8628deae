/*
 * Starts the game with the rider's pizza tuning replaced by a test's values and gives short ways
 * to the rider's parts, the town's zones and its buildings. Each accessor looks its object up
 * again through Level() or Town(), so the game must have been started first. Standing in a zone is
 * passed on to ZoneCharging with the rider's trigger filled in.
 */
#include "tests/game/player/DeliveryFixture.h"

#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPizzaController.h"
#include "game/player/PlayerTrigger.h"
#include "game/player/PlayerVisuals.h"
#include "game/stacking/Stacker.h"
#include "game/town/Building.h"
#include "tests/game/ZoneCharging.h"

bool DeliveryFixture::StartDelivery(Tuning tuning) {
    return StartGame([tuning](SettingsAssets& a) {
        GameSettings& s = a.gameSettings;
        // Each list gets a single entry, so the tuning covers the rider's first level.
        s.playerChargeSpeedsByLevel = {tuning.chargeTime};
        s.playerStackCapacitiesByLevel = {tuning.capacity};
        s.SlotWaitDuration = tuning.slotWait;
        s.playerUpgradeShowServeThreshold = tuning.serveThreshold;
        // Equal bounds take chance out of the pause. The order's bounds below are one apart, 3 and
        // 4 with the default size.
        s.buildingMinWaitForAskPizza = s.buildingMaxWaitForAskPizza = tuning.orderPause;
        s.buildingMinPizzaCountToAsk = tuning.orderSize;
        s.buildingMaxPizzaCountToAsk = tuning.orderSize + 1;
    });
}

PlayerController& DeliveryFixture::Rider() {
    return *Level().CurrentPlayer();
}
PlayerTrigger& DeliveryFixture::Trigger() {
    return *Rider().Trigger();
}
PlayerPizzaController& DeliveryFixture::Pizzas() {
    return *Rider().PlayerPizzaController();
}
Stacker& DeliveryFixture::RiderStack() {
    return *Rider().Stacker();
}
int DeliveryFixture::Carried() {
    return static_cast<int>(RiderStack().Stacks().size());
}
float DeliveryFixture::Bar() {
    return Rider().Visuals()->fillImage->FillAmount();
}

Collider& DeliveryFixture::ShopZone() {
    return *Town().pizzaShop.zone.object->GetComponent<Collider>();
}
Collider& DeliveryFixture::SlotZone() {
    return *Town().pizzaShop.slot.zone.object->GetComponent<Collider>();
}
Collider& DeliveryFixture::GarageZone() {
    return *Town().upgradeGarage.zone.object->GetComponent<Collider>();
}
Collider& DeliveryFixture::ZoneOf(const Building& building) {
    // Matched by the address of the game object, since the town's records keep that object
    // together with its zone. A building from elsewhere throws.
    for (const BuiltBuilding& built : Town().buildings)
        if (built.object == &building.gameObject()) return *built.zone.object->GetComponent<Collider>();
    throw std::logic_error("not a building of the town");
}

// Searches for the id instead of using it as an index, so the order of the level's list doesn't
// matter.
Building& DeliveryFixture::BuildingWithId(int id) {
    for (Building* building : Level().buildings)
        if (building->id == id) return *building;
    throw std::logic_error("no building with id " + std::to_string(id));
}

bool DeliveryFixture::StepUntilAsking(Building& building, float limitSeconds) {
    // The order is read before each step and once more after the loop, so one that opens in the
    // last step still counts, and one already open costs no step.
    for (float waited = 0; waited < limitSeconds; waited += kFrameTime) {
        if (building.needPizza > 0) return true;
        Step();
    }
    return building.needPizza > 0;
}

void DeliveryFixture::TakeBoxes(int count) {
    // Calls the controller directly, so no charge time has to pass between boxes.
    for (int i = 0; i < count; ++i) Pizzas().TakePizza(ShopZone().transform());
}

void DeliveryFixture::StandStep(Collider& zone) {
    ZoneCharging::StandStep(Trigger(), zone);
}

void DeliveryFixture::StandSteps(Collider& zone, int steps) {
    ZoneCharging::StandSteps(Trigger(), zone, steps);
}

int DeliveryFixture::StepsToExceed(float threshold) {
    return ZoneCharging::StepsToExceed(threshold);
}
