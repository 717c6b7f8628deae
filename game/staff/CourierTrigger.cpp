#include "game/staff/CourierTrigger.h"

#include <stdexcept>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/data/Constants.h"
#include "game/staff/CourierAI.h"
#include "game/staff/StaffTuning.h"
#include "game/town/Building.h"
#include "game/town/PizzaShop.h"

namespace {
// A zone without its site is a scene-authoring error.
template <class Site>
Site& SiteInParents(const Collider& zone) {
    Site* site = zone.gameObject().GetComponentInParent<Site>();
    if (!site) throw std::logic_error("zone \"" + zone.gameObject().Name() + "\" has no site component");
    return *site;
}
}  // namespace

void CourierTrigger::Initialize(CourierAI& courier) {
    controller = &courier;
    if (!mainCollider) mainCollider = gameObject().GetComponent<Collider>();
    mainCollider->SetEnabled(true);
    mainCollider->SetTrigger(false);
}

void CourierTrigger::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(Constants::Tags::PizzaShop)) {
        enteredPizzaShop = &SiteInParents<PizzaShop>(other);
        timer = 0.0f;
    } else if (other.CompareTag(Constants::Tags::Building)) {
        Building& building = SiteInParents<Building>(other);
        // Only the building it serves; passing another one's door changes nothing.
        if (&building != controller->SelectedBuilding()) return;
        enteredBuilding = &building;
        timer = 0.0f;
    }
}

void CourierTrigger::OnTriggerStay(Collider& other) {
    if (other.CompareTag(Constants::Tags::PizzaShop))
        StayAtPizzaShop(other);
    else if (other.CompareTag(Constants::Tags::Building))
        StayAtBuilding();
}

void CourierTrigger::OnTriggerExit(Collider& other) {
    if (other.CompareTag(Constants::Tags::PizzaShop))
        enteredPizzaShop = nullptr;
    else if (other.CompareTag(Constants::Tags::Building))
        // Whichever building's zone was left: handing over waits for the next enter.
        enteredBuilding = nullptr;
}

void CourierTrigger::StayAtPizzaShop(Collider& zone) {
    // A full courier stands still, and so does its timer.
    if (controller->BoxCount() >= StaffTuning::Capacity()) return;
    if (!Charge()) return;
    controller->TakePizza(zone.transform());
    timer = 0.0f;
}

void CourierTrigger::StayAtBuilding() {
    if (!enteredBuilding || enteredBuilding != controller->SelectedBuilding()) return;
    if (enteredBuilding->needPizza <= 0 || controller->BoxCount() < 1) return;
    if (!Charge()) return;
    controller->GivePizza(enteredBuilding);
    timer = 0.0f;
}

bool CourierTrigger::Charge() {
    timer += scene().GetTime().FixedDeltaTime();
    return timer > StaffTuning::ChargeInterval();
}
