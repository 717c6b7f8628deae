#pragma once

class PrefabFactory;
struct LookLibraries;

// Registers the builder of every template the game asks the pool for, under the names
// content/settings.json gives them ("PizzaBox", "MoneyPickup", "Courier", "CaravanRVCourier",
// "PicnicCustomerA", "PicnicCustomerB"). The libraries give the templates' looks and must outlive
// the factory.
void RegisterGamePrefabs(PrefabFactory& factory, const LookLibraries& libraries);
