/*
 * Drives the order cycle for the building tests: it starts the game with set pauses and order
 * sizes, steps frames until an order opens, and fills it by putting pooled boxes straight onto the
 * customer's stack. The helpers work on the running level, so the game must be started first.
 */
#include "tests/game/town/BuildingFixture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/data/GameSettings.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "game/town/Building.h"
#include "game/town/BuildingCustomer.h"
#include "game/town/PizzaShop.h"

bool BuildingFixture::StartWithOrders(Orders orders, std::function<void(SettingsAssets&)> more) {
    return StartGame([orders, more = std::move(more)](SettingsAssets& assets) {
        GameSettings& settings = assets.gameSettings;
        settings.buildingMinWaitForAskPizza = orders.pause;
        // Equal bounds leave one possible pause, so tests can time an order exactly.
        settings.buildingMaxWaitForAskPizza = orders.pause;
        settings.buildingMinPizzaCountToAsk = orders.minCount;
        settings.buildingMaxPizzaCountToAsk = orders.maxCount;
        // Runs last, so a test's own changes win over the values above.
        if (more) more(assets);
    });
}

Building& BuildingFixture::BuildingWithId(int id) {
    for (Building* building : Level().Buildings())
        if (building->id == id) return *building;
    throw std::out_of_range("no building with id " + std::to_string(id));
}

StackableBase& BuildingFixture::Deliver(Building& building) {
    OPrefabInfo& box = Pool().GetFromPool(PrefabIds::PizzaBox);
    box.gameObject().SetActive(true);
    box.transform().SetParent(Level().LevelParent());
    Level().CurrentObjects().push_back(&box.transform());
    StackableBase& stackable = *box.gameObject().GetComponent<StackableBase>();
    building.Customer->Stacker().Stack(stackable);
    // Comes after the stacking, so the box is already with the customer when the building counts
    // it.
    building.GetPizza();
    return stackable;
}

bool BuildingFixture::StepUntilAsking(Building& building, float limit) {
    for (float waited = 0; waited < limit; waited += kFrameTime) {
        if (building.needPizza > 0) return true;
        Step();
    }
    // Catches an order opened by the last frame, after the loop's own check.
    return building.needPizza > 0;
}

// Steps no frame between boxes, so the whole order is filled at one moment of game time.
void BuildingFixture::CompleteOrder(Building& building) {
    while (building.needPizza > 0) Deliver(building);
}

bool BuildingFixture::IsOnAskList(const Building& building) {
    const auto& askList = Level().CurrentPizzaShop()->buildingsThatAsksPizza;
    return std::ranges::find(askList, &building) != askList.end();
}
