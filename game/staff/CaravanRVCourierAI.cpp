/*
 * Answers, for the caravan RV, the questions the shared courier routine asks: where to load, who
 * is waiting, which zone is entered. Set-up gathers the sibling components before work starts. A
 * customer is taken off the front of the RV's list and kept in selectedCustomer, which the trigger
 * compares with the zones it enters. Each GivePizza call sends one box, and a customer still short
 * of pizzas can be put back on the list.
 */
#include "game/staff/CaravanRVCourierAI.h"

#include <utility>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenBuilder.h"
#include "game/caravan/CaravanRV.h"
#include "game/caravan/CaravanRVCustomer.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/stacking/StackHandOver.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "game/staff/CaravanRVCourierAnimatorController.h"
#include "game/staff/CaravanRVCourierTrigger.h"

namespace {
LevelManager& Level() {
    return GameManager::Instance()->LevelManager();
}
}  // namespace

void CaravanRVCourierAI::Initialize(Structs::StaffProperty staff, glm::vec3 startPosition,
                                    glm::quat startRotation, CaravanRV& rv) {
    courierAnimatorController = gameObject().GetComponent<::CaravanRVCourierAnimatorController>();
    courierTrigger = gameObject().GetComponent<::CaravanRVCourierTrigger>();
    agent = gameObject().GetComponent<NavAgent>();
    stacker = gameObject().GetComponent<::Stacker>();
    staffProperty = std::move(staff);
    caravanRV = &rv;
    courierTrigger->Initialize(*this);
    courierAnimatorController->Initialize(*this);
    SetUp(*courierAnimatorController, startPosition);
    // Unlike the shop's couriers, it starts facing the way its spawn point faces.
    transform().SetRotation(startRotation);
    // Last, because the overrides below go through courierTrigger and caravanRV, which are set
    // above.
    StartWork();
}

void CaravanRVCourierAI::Initialize() {
    for (const Structs::StaffProperty& entry : Level().CaravanRVStaffData().staffDatas) {
        if (entry.name == staffProperty.name) {
            // The first entry with the name wins, and the whole record is replaced, not just its
            // levels.
            staffProperty = entry;
            return;
        }
    }
    staffProperty = Structs::StaffProperty();
}

void CaravanRVCourierAI::Update() {
    // Refreshed once per update, so the flag can trail needPizza in between; with nobody selected
    // it keeps its last value.
    if (selectedCustomer) customerStillNeedsPizza = selectedCustomer->needPizza > 0;
}

void CaravanRVCourierAI::GivePizza(CaravanRVCustomer* customer) {
    if (!customer || BoxCount() == 0 || customer->needPizza <= 0) return;
    ::Stacker& receiver = *customer->Stacker();
    // Fixed at take-off from the boxes already landed: one still in flight does not raise it, and
    // the arc does not follow a customer who moves.
    const glm::vec3 target = StackHandOver::JumpTarget(receiver, Level().GameSettings().stackOffsetBetween);
    StackableBase& box = StackHandOver::TakeTopBox(*stacker);
    // Runs when the 0.4 s flight ends and holds plain pointers and references, so courier, box and
    // customer must still exist then.
    StackHandOver::JumpTo(box, target).OnComplete([this, &box, &receiver, customer] {
        receiver.Stack(box);
        stacker->Unstack(box, false);
        // The customer counts the pizza only when it arrives.
        customer->GetPizza();
    });
}

const Transform& CaravanRVCourierAI::SitePoint() const {
    return *caravanRV->InteractionIndicatorTransform();
}

bool CaravanRVCourierAI::InSiteZone() const {
    return courierTrigger->EnteredCaravanRV() != nullptr;
}

int CaravanRVCourierAI::ListedClients() const {
    return static_cast<int>(caravanRV->customersThatAsksPizza.size());
}

void CaravanRVCourierAI::SelectFirstListed() {
    std::vector<CaravanRVCustomer*>& waiting = caravanRV->customersThatAsksPizza;
    // Needs a non-empty list, so ListedClients must be above 0. With A, B and C waiting, A is
    // picked and B and C stay listed for the next pick.
    selectedCustomer = waiting.front();
    waiting.erase(waiting.begin());
}

const Transform& CaravanRVCourierAI::ClientPoint() const {
    return *selectedCustomer->InteractionIndicatorTransform();
}

bool CaravanRVCourierAI::InNoClientZone() const {
    return courierTrigger->EnteredCaravanRVCustomer() == nullptr;
}

bool CaravanRVCourierAI::InSelectedClientZone() const {
    // Before the first selection both sides can be null and compare equal, so the answer has
    // meaning only once a customer is picked.
    return courierTrigger->EnteredCaravanRVCustomer() == selectedCustomer;
}

void CaravanRVCourierAI::RelistUnfinishedClient() {
    // Rejoins at the back: with B and C waiting, an unfinished A now comes after C.
    if (selectedCustomer && selectedCustomer->needPizza > 0)
        Level().CurrentCaravanRV()->customersThatAsksPizza.push_back(selectedCustomer);
}
