/*
 * Supplies the pizza shop's side of the shared zone logic: which tags count, which shop and
 * building the courier stands in, and when a box may change hands.
 */
#include "game/staff/CourierTrigger.h"

#include "game/data/Constants.h"
#include "game/staff/CourierAI.h"
#include "game/town/Building.h"
#include "game/town/PizzaShop.h"
#include "game/town/ZoneSite.h"

void CourierTrigger::Initialize(CourierAI& courier) {
    controller = &courier;
    MakeBodySolid();
}

CourierBase& CourierTrigger::Courier() const {
    return *controller;
}

std::string_view CourierTrigger::SiteTag() const {
    return Constants::Tags::PizzaShop;
}

std::string_view CourierTrigger::ClientTag() const {
    return Constants::Tags::Building;
}

void CourierTrigger::EnterSite(Collider& zone) {
    enteredPizzaShop = &SiteInParents<PizzaShop>(zone);
}

bool CourierTrigger::EnterClient(Collider& zone) {
    Building& building = SiteInParents<Building>(zone);
    // Only the selected building is remembered, so a ride past another one leaves enteredBuilding
    // as it was.
    if (&building != controller->SelectedBuilding()) return false;
    enteredBuilding = &building;
    return true;
}

bool CourierTrigger::CanGive() const {
    // The selection can change while the courier is still inside a zone, so it is compared again
    // here.
    return enteredBuilding && enteredBuilding == controller->SelectedBuilding() &&
           enteredBuilding->needPizza > 0 && controller->BoxCount() >= 1;
}

void CourierTrigger::Give() {
    controller->GivePizza(enteredBuilding);
}
