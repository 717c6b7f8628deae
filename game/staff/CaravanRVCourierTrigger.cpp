/*
 * Supplies the RV courier's selected customer to the shared zone logic and instantiates that logic
 * with complete types.
 */
#include "game/staff/CaravanRVCourierTrigger.h"

#include "game/caravan/CaravanRV.h"
#include "game/caravan/CaravanRVCustomer.h"
#include "game/staff/CaravanRVCourierAI.h"

CaravanRVCustomer* CaravanRVCourierZones::Selected(const CaravanRVCourierAI& courier) {
    return courier.SelectedCustomer();
}

template class CourierTriggerOf<CaravanRVCourierZones>;
