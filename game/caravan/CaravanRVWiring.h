#pragma once

class CaravanRV;
class LevelManager;
struct BuiltCaravanRV;

// Makes the town's caravan RV a business: the CaravanRV on its object with the indicator, the
// full-till marker, the till's size from the layout and the courier spawn points; a
// CaravanRVCustomer with its table's stacker and a seated character ("Sit", "SitEat") on every
// seat; the hire slot with a character that plays "HireMe". Points the level manager at the RV.
CaravanRV& WireCaravanRV(const BuiltCaravanRV& built, LevelManager& level);
