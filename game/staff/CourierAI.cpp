#include "game/staff/CourierAI.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/data/GameSettings.h"
#include "game/stacking/StackHandOver.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "game/staff/CourierAnimatorController.h"
#include "game/staff/CourierTrigger.h"
#include "game/staff/StaffTuning.h"
#include "game/town/Building.h"
#include "game/town/BuildingCustomer.h"
#include "game/town/PizzaShop.h"

namespace {
LevelManager& Level() {
    return GameManager::Instance()->LevelManager();
}
const GameSettings& Settings() {
    return Level().GameSettings();
}
}  // namespace

void CourierAI::Initialize(Structs::StaffProperty staff, glm::vec3 startPosition, glm::quat /*startRotation*/,
                           PizzaShop& shop) {
    courierAnimatorController = gameObject().GetComponent<::CourierAnimatorController>();
    courierTrigger = gameObject().GetComponent<::CourierTrigger>();
    agent = gameObject().GetComponent<NavAgent>();
    stacker = gameObject().GetComponent<::Stacker>();
    staffProperty = std::move(staff);
    pizzaShop = &shop;
    courierTrigger->Initialize(*this);
    courierAnimatorController->Initialize(*this);
    // The pile lives in world space, so it trails behind the scooter instead of turning with it.
    stacker->StackHolder()->SetParent(Level().LevelParent());
    agent->SetSpeed(Settings().staffMovementSpeed);
    agent->SetAngularSpeed(Settings().staffRotationSpeed);
    agent->Warp(startPosition);
    Level().HiredCouriers().push_back(this);
    StopRoutine(workRoutine);
    workRoutine = StartRoutine(Work());
}

void CourierAI::Initialize() {
    const GameData::StaffData& record = Level().StaffData();
    for (const Structs::StaffProperty& entry : record.staffDatas) {
        if (entry.name == staffProperty.name) {
            staffProperty = entry;
            return;
        }
    }
    staffProperty = Structs::StaffProperty();
}

void CourierAI::Update() {
    if (selectedBuilding) buildingStillNeedsPizza = selectedBuilding->needPizza > 0;
}

int CourierAI::BoxCount() const {
    return static_cast<int>(stacker->Stacks().size());
}

const Transform& CourierAI::ShopPoint() const {
    return *pizzaShop->InteractionIndicatorTransform();
}

const Transform& CourierAI::BuildingPoint() const {
    return *selectedBuilding->InteractionIndicatorTransform();
}

Routine CourierAI::Work() {
    for (;;) {
        // A building left unfinished goes back on the list, even if it is listed already.
        if (selectedBuilding && selectedBuilding->needPizza > 0)
            Level().CurrentPizzaShop()->buildingsThatAsksPizza.push_back(selectedBuilding);
        co_await Load();
        do {
            co_await Dispatch();
            co_await Deliver();
        } while (BoxCount() > 0);
    }
}

// The trigger takes the boxes while the courier stands in the shop's zone.
Routine CourierAI::Load() {
    do {
        if (!courierTrigger->EnteredPizzaShop())
            Go(ShopPoint());
        else
            Stop();
        co_await WaitFrame{};
    } while (BoxCount() < StaffTuning::Capacity());
}

Routine CourierAI::Dispatch() {
    std::vector<Building*>& askList = pizzaShop->buildingsThatAsksPizza;
    if (static_cast<int>(askList.size()) < BusyAskList) {
        const glm::vec3 waitingPoint = ShopPoint().Position() + WaitingPointOffset;
        Go(ShopPoint(), WaitingPointOffset);
        co_await WaitUntil([this, waitingPoint] {
            return glm::distance(transform().Position(), waitingPoint) <= ArrivalDistance;
        });
        Stop();
        co_await WaitSeconds{0.0f};
        co_await WaitUntil([&askList] { return !askList.empty(); });
    }
    selectedBuilding = askList.front();
    askList.erase(askList.begin());
    Go(BuildingPoint());
}

Routine CourierAI::Deliver() {
    do {
        const Building* entered = courierTrigger->EnteredBuilding();
        const bool carrying = BoxCount() >= 1;
        if (!entered && carrying)
            Go(BuildingPoint());
        else if (entered == selectedBuilding && carrying)
            Stop();
        else if (!carrying && buildingStillNeedsPizza)
            // Dry before the order is done: a refill, as small as one box, then straight back.
            Go(ShopPoint());
        co_await WaitFrame{};
    } while (buildingStillNeedsPizza);
}

void CourierAI::Go(const Transform& t, glm::vec3 offset) {
    agent->ResetPath();
    agent->SetDestination(t.Position() + offset);
    courierAnimatorController->animator->SetTrigger(CourierAnimatorController::RidingTrigger);
}

void CourierAI::Stop() {
    courierAnimatorController->animator->SetTrigger(CourierAnimatorController::IdleTrigger);
    agent->ResetPath();
}

void CourierAI::TakePizza(const Transform& pizzaShopZone) {
    if (BoxCount() >= StaffTuning::Capacity()) return;
    LevelManager& level = Level();
    OPrefabInfo& copy = GameManager::Instance()->PoolManager().GetFromPool(PrefabIds::PizzaBox);
    StackableBase& box = *copy.gameObject().GetComponent<StackableBase>();
    copy.gameObject().SetActive(true);
    box.transform().SetParent(level.LevelParent());
    box.transform().SetPosition(pizzaShopZone.Position());
    level.CurrentObjects().push_back(&box.transform());
    const glm::vec3 target = StackHandOver::JumpTarget(*stacker, Settings().stackOffsetBetween);
    // Counted only once it lands: a box in flight leaves room for another.
    StackHandOver::JumpTo(box, target).OnComplete([this, &box] { stacker->Stack(box); });
}

void CourierAI::GivePizza(Building* building) {
    if (!building || BoxCount() == 0 || building->needPizza <= 0) return;
    ::Stacker& receiver = building->Customer->Stacker();
    const glm::vec3 target = StackHandOver::JumpTarget(receiver, Settings().stackOffsetBetween);
    StackableBase& box = StackHandOver::TakeTopBox(*stacker);
    StackHandOver::JumpTo(box, target).OnComplete([this, &box, &receiver, building] {
        receiver.Stack(box);
        stacker->Unstack(box, false);
        // The building counts the pizza only when it arrives.
        building->GetPizza();
    });
}
