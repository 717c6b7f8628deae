/*
 * Tells the shared trigger which tags mark the RV and its customers, remembers the zones entered
 * and decides when a box may be handed over. Initialize must come first, since EnterClient,
 * CanGive and Give go through controller.
 */
#include "game/staff/CaravanRVCourierTrigger.h"

#include "game/caravan/CaravanRV.h"
#include "game/caravan/CaravanRVCustomer.h"
#include "game/data/Constants.h"
#include "game/staff/CaravanRVCourierAI.h"
#include "game/town/ZoneSite.h"

void CaravanRVCourierTrigger::Initialize(CaravanRVCourierAI& courier) {
    controller = &courier;
    MakeBodySolid();
}

CourierBase& CaravanRVCourierTrigger::Courier() const {
    return *controller;
}

std::string_view CaravanRVCourierTrigger::SiteTag() const {
    return Constants::Tags::CaravanRV;
}

std::string_view CaravanRVCourierTrigger::ClientTag() const {
    return Constants::Tags::CaravanRVCustomer;
}

void CaravanRVCourierTrigger::EnterSite(Collider& zone) {
    enteredCaravanRV = &SiteInParents<CaravanRV>(zone);
}

bool CaravanRVCourierTrigger::EnterClient(Collider& zone) {
    CaravanRVCustomer& customer = SiteInParents<CaravanRVCustomer>(zone);
    // Another customer's zone is turned down and leaves the remembered one as it was, so passing a
    // table on the way does not count as arriving.
    if (&customer != controller->SelectedCustomer()) return false;
    enteredCaravanRVCustomer = &customer;
    return true;
}

bool CaravanRVCourierTrigger::CanGive() const {
    // The selection is compared again because it can change after the zone was entered.
    return enteredCaravanRVCustomer && enteredCaravanRVCustomer == controller->SelectedCustomer() &&
           enteredCaravanRVCustomer->needPizza > 0 && controller->BoxCount() >= 1;
}

void CaravanRVCourierTrigger::Give() {
    controller->GivePizza(enteredCaravanRVCustomer);
}
