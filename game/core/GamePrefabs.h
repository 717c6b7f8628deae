#pragma once

class PrefabFactory;

// Registers the builder of every template the game asks the pool for, under the names
// content/settings.json gives them ("PizzaBox", "MoneyPickup", "Courier", "CaravanRVCourier",
// "PicnicCustomerA", "PicnicCustomerB").
void RegisterGamePrefabs(PrefabFactory& factory);
