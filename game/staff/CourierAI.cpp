/*
 * Supplies the pizza shop's side of the shared courier routine, with buildings as the clients.
 * Set-up gathers the sibling components, lists the courier with the level and only then starts
 * work. The oldest asking building moves from the shop's list into selectedBuilding, and the
 * trigger's entered building is compared with it to tell whether the courier has arrived. Boxes
 * fly to the building's customer, but it is the building that keeps the count of pizzas still
 * needed.
 */
#include "game/staff/CourierAI.h"

#include <utility>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/stacking/StackHandOver.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "game/staff/CourierAnimatorController.h"
#include "game/staff/CourierTrigger.h"
#include "game/town/Building.h"
#include "game/town/BuildingCustomer.h"
#include "game/town/PizzaShop.h"

namespace {
LevelManager& Level() {
    return GameManager::Instance()->LevelManager();
}
}  // namespace

void CourierAI::Initialize(Structs::StaffProperty staff, glm::vec3 startPosition, glm::quat /*startRotation*/,
                           PizzaShop& shop) {
    // The leading :: picks the class; inside CourierAI the bare name means the accessor method.
    courierAnimatorController = gameObject().GetComponent<::CourierAnimatorController>();
    courierTrigger = gameObject().GetComponent<::CourierTrigger>();
    agent = gameObject().GetComponent<NavAgent>();
    stacker = gameObject().GetComponent<::Stacker>();
    staffProperty = std::move(staff);
    pizzaShop = &shop;
    courierTrigger->Initialize(*this);
    courierAnimatorController->Initialize(*this);
    SetUp(*courierAnimatorController, startPosition);
    Level().HiredCouriers().push_back(this);
    // The shop, trigger and animator must be in place by now, as the overrides below rely on the
    // first two.
    StartWork();
}

void CourierAI::Initialize() {
    for (const Structs::StaffProperty& entry : Level().StaffData().staffDatas) {
        if (entry.name == staffProperty.name) {
            staffProperty = entry;
            return;
        }
    }
    // The old name goes with the rest of the record, so a later refresh no longer searches for it.
    staffProperty = Structs::StaffProperty();
}

void CourierAI::Update() {
    // A building needing 1 pizza gives true, one needing 0 gives false. Without a selection the
    // flag is left as it was.
    if (selectedBuilding) buildingStillNeedsPizza = selectedBuilding->needPizza > 0;
}

void CourierAI::GivePizza(Building* building) {
    // Checked before a box is taken, because TakeTopBox requires a giver that carries at least
    // one.
    if (!building || BoxCount() == 0 || building->needPizza <= 0) return;
    ::Stacker& receiver = building->Customer->Stacker();
    // Measured on the customer's stack before take-off. A second box sent while the first is still
    // in the air aims at the same height, since only landed boxes are listed.
    const glm::vec3 target = StackHandOver::JumpTarget(receiver, Level().GameSettings().stackOffsetBetween);
    StackableBase& box = StackHandOver::TakeTopBox(*stacker);
    // The box is on neither carrier's list during the flight; stacking it here, at landing, is
    // what re-parents it to the customer's holder.
    StackHandOver::JumpTo(box, target).OnComplete([this, &box, &receiver, building] {
        receiver.Stack(box);
        stacker->Unstack(box, false);
        // The building counts the pizza only when it arrives.
        building->GetPizza();
    });
}

const Transform& CourierAI::SitePoint() const {
    return *pizzaShop->InteractionIndicatorTransform();
}

bool CourierAI::InSiteZone() const {
    return courierTrigger->EnteredPizzaShop() != nullptr;
}

int CourierAI::ListedClients() const {
    return static_cast<int>(pizzaShop->buildingsThatAsksPizza.size());
}

void CourierAI::SelectFirstListed() {
    std::vector<Building*>& askList = pizzaShop->buildingsThatAsksPizza;
    // The list must not be empty here. Erasing the entry as it is picked keeps the next courier to
    // ask from getting it too, unless the building is listed twice.
    selectedBuilding = askList.front();
    askList.erase(askList.begin());
}

const Transform& CourierAI::ClientPoint() const {
    // Valid only after a building has been selected, since the pointer starts out null.
    return *selectedBuilding->InteractionIndicatorTransform();
}

bool CourierAI::InNoClientZone() const {
    // Differs from a false InSelectedClientZone, which also covers standing in the zone of a
    // building that is no longer the selected one.
    return courierTrigger->EnteredBuilding() == nullptr;
}

bool CourierAI::InSelectedClientZone() const {
    return courierTrigger->EnteredBuilding() == selectedBuilding;
}

void CourierAI::RelistUnfinishedClient() {
    // A building left unfinished goes back on the list, even if it is listed already.
    if (selectedBuilding && selectedBuilding->needPizza > 0)
        Level().CurrentPizzaShop()->buildingsThatAsksPizza.push_back(selectedBuilding);
}
