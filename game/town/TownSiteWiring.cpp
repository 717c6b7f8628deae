#include "game/town/TownSiteWiring.h"

#include "engine/scene/GameObject.h"
#include "game/core/LevelManager.h"
#include "game/picnic/PicnicCaravan.h"
#include "game/picnic/SitPoint.h"
#include "game/town/Area.h"
#include "game/town/Building.h"
#include "game/town/BuiltTown.h"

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

void WirePicnicCaravan(BuiltTown& town, LevelManager& level) {
    BuiltPicnicCaravan& built = town.picnicCaravan;
    PicnicCaravan& caravan = built.object->AddComponent<PicnicCaravan>();
    caravan.areaToUnlock = level.areas.at(built.areaIndex);
    caravan.spawnPoint = built.spawnPoint;
    caravan.pizzaGetTransform = built.pizzaGetTransform;
    caravan.entranceTransform = built.entranceTransform;
    for (std::size_t i = 0; i < built.sitPoints.size(); ++i) {
        SitPoint& seat = built.sitPoints[i]->AddComponent<SitPoint>();
        seat.isPicnicTable = built.layout->seats[i].picnicTable;
        caravan.sitPoints.push_back(&seat);
    }
    level.currentPicnicCaravan = &caravan;
}

}  // namespace

void WireTownSites(BuiltTown& town, LevelManager& level) {
    WireAreas(town, level);
    WireBuildings(town, level);
    // The rider (town.player): PlayerController, then level.currentPlayer.
    // The pizza shop (town.pizzaShop) with its PizzaShopSlot: level.currentPizzaShop.
    // The upgrade garage (town.upgradeGarage): level.currentUpgradeGarage.
    // The caravan RV (town.caravanRV) with its CaravanRVSlot and customers: level.currentCaravanRV.
    WirePicnicCaravan(town, level);
    // The vendor (town.vendor): level.vendorAI.
}
