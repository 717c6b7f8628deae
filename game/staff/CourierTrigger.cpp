/*
 * Supplies the shop courier's selected building to the shared zone logic and instantiates it.
 */
#include "game/staff/CourierTrigger.h"

#include "game/staff/CourierAI.h"
#include "game/town/Building.h"
#include "game/town/PizzaShop.h"

Building* ShopCourierZones::Selected(const CourierAI& courier) {
    return courier.SelectedBuilding();
}

template class CourierTriggerOf<ShopCourierZones>;
