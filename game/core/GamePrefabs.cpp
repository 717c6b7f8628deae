/*
 * Fills the prefab factory by handing it to each template's own registration; the Game constructor
 * calls this, so that CheckTemplates can then look up the names in the settings.
 */
#include "game/core/GamePrefabs.h"

#include "game/core/PrefabFactory.h"
#include "game/economy/MoneyPickupTemplate.h"
#include "game/picnic/PicnicCustomerPrefab.h"
#include "game/stacking/PizzaBoxPrefab.h"
#include "game/staff/CaravanRVCourierPrefab.h"
#include "game/staff/CourierPrefab.h"

void RegisterGamePrefabs(PrefabFactory& factory, const LookLibraries& libraries) {
    RegisterPizzaBoxPrefab(factory);
    MoneyPickupTemplate::Register(factory, libraries);
    CourierPrefab::Register(factory, libraries);
    CaravanRVCourierPrefab::Register(factory, libraries);
    RegisterPicnicCustomerPrefabs(factory);
}
