#pragma once

class LevelManager;
class PizzaShop;
struct BuiltPizzaShop;

// Makes the town's pizza shop a shop: the PizzaShop on its object with the indicator and the
// courier spawn points, and the hire slot on the slot's object with its "PizzaShopSlot" trigger
// and a character that plays "HireMe". Points the level manager at the shop. The slot's area
// must already be among the level's areas.
PizzaShop& WirePizzaShop(const BuiltPizzaShop& built, LevelManager& level);
