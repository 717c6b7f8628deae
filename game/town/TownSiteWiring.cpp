/*
 * Gives the objects of a finished BuiltTown their site components and connects them to the
 * LevelManager. WireTownSites runs the wiring functions in a fixed order: areas come before the
 * greying of the two caravans, which looks their areas up by index in level.areas. No state is
 * kept here between calls.
 */
#include "game/town/TownSiteWiring.h"

#include "engine/scene/GameObject.h"
#include "game/caravan/CaravanRVWiring.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/picnic/PicnicCaravanWiring.h"
#include "game/town/Area.h"
#include "game/town/AreaWiring.h"
#include "game/town/Building.h"
#include "game/town/BuildingWiring.h"
#include "game/town/BuiltTown.h"
#include "game/town/LockedLook.h"
#include "game/town/LookBuilder.h"
#include "game/town/PizzaShop.h"
#include "game/town/PizzaShopSlot.h"
#include "game/town/PizzaShopWiring.h"
#include "game/town/UpgradeGarageWiring.h"
#include "game/vendor/VendorWiring.h"

namespace {

void WireAreas(BuiltTown& town, LevelManager& level) {
    // Pushed in the order of town.areas, so that a site's areaIndex also picks its area in
    // level.areas; this holds only if that list is empty on entry.
    for (BuiltArea& built : town.areas) level.areas.push_back(&WireArea(built));
}

void WireBuildings(BuiltTown& town, LevelManager& level, const LookLibraries& libraries,
                   const GameSettings& settings) {
    for (const BuiltBuilding& built : town.buildings)
        level.buildings.push_back(&WireBuilding(built, libraries, settings));
}

// A business inside a locked area wears the locked material until the area opens.
void GreyWhileLocked(GameObject& business, Area& area, const LookLibraries& libraries,
                     const GameSettings& settings) {
    // A null result means there is no locked look to record, so the area's list stays as it was.
    if (LockedLook* look = AddLockedLook(business, libraries.materials, settings.lockedMat))
        area.lockedLooks.push_back(look);
}

// The area holding the shop's hire slot opens it when it is bought.
void WireHireSlotArea(const PizzaShop& shop) {
    // Both pointers are followed unchecked, so the shop must arrive with its slot, and the slot
    // with its area, already set.
    shop.slot->areaToUnlock->pizzaShopSlot = shop.slot;
}

}  // namespace

void WireTownSites(BuiltTown& town, LevelManager& level, const LookLibraries& libraries,
                   const GameSettings& settings) {
    WireAreas(town, level);
    WireBuildings(town, level, libraries, settings);
    // The rider (town.player): PlayerController, then level.currentPlayer.
    WireHireSlotArea(WirePizzaShop(town.pizzaShop, level));
    WireUpgradeGarage(town.upgradeGarage, level);
    WireCaravanRV(town.caravanRV, level);
    WirePicnicCaravan(town.picnicCaravan, level);
    // An index outside level.areas makes at() throw instead of greying the caravan for a wrong
    // area.
    GreyWhileLocked(*town.caravanRV.object, *level.areas.at(town.caravanRV.areaIndex), libraries, settings);
    GreyWhileLocked(*town.picnicCaravan.object, *level.areas.at(town.picnicCaravan.areaIndex), libraries,
                    settings);
    WireVendor(town.vendor, level, libraries, settings);
}
