#include "game/town/TownSiteWiring.h"

#include "engine/scene/GameObject.h"
#include "game/core/LevelManager.h"
#include "game/town/Area.h"
#include "game/town/Building.h"
#include "game/town/BuiltTown.h"
#include "game/town/PizzaShopWiring.h"

namespace {

void WireAreas(BuiltTown& town, LevelManager& level) {
    for (BuiltArea& built : town.areas) {
        Area& area = built.object->AddComponent<Area>();
        area.id = built.layout->id;
        area.Name = built.layout->name;
        area.isUnlocked = built.layout->unlocked;
        level.areas.push_back(&area);
    }
}

void WireBuildings(BuiltTown& town, LevelManager& level) {
    for (BuiltBuilding& built : town.buildings) {
        Building& building = built.object->AddComponent<Building>();
        building.id = built.layout->id;
        building.Name = built.layout->name;
        building.isUnlocked = built.layout->unlocked;
        level.buildings.push_back(&building);
    }
}

}  // namespace

void WireTownSites(BuiltTown& town, LevelManager& level) {
    WireAreas(town, level);
    WireBuildings(town, level);
    // The rider (town.player): PlayerController, then level.currentPlayer.
    WirePizzaShop(town.pizzaShop, level);
    // The upgrade garage (town.upgradeGarage): level.currentUpgradeGarage.
    // The caravan RV (town.caravanRV) with its CaravanRVSlot and customers: level.currentCaravanRV.
    // The picnic caravan (town.picnicCaravan) with its SitPoints: level.currentPicnicCaravan.
    // The vendor (town.vendor): level.vendorAI.
}
