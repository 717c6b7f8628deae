/*
 * Runs a courier's endless job as a chain of coroutines over one nav agent and one stack of boxes.
 * Work calls Load, Dispatch and Deliver in turn, and these steer through Go and Stop, which keep
 * path and animation in step. Boxes arrive from outside the routine through TakePizza, so the
 * loops poll BoxCount each frame instead of being told. SetUp has to run before StartWork, because
 * Go and Stop use the animation it stores.
 */
#include "game/staff/CourierBase.h"

#include <glm/geometric.hpp>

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
#include "game/staff/CourierAnimatorBase.h"
#include "game/staff/StaffTuning.h"

namespace {
LevelManager& Level() {
    return GameManager::Instance()->LevelManager();
}
}  // namespace

void CourierBase::SetUp(CourierAnimatorBase& courierAnimation, glm::vec3 startPosition) {
    animation = &courierAnimation;
    LevelManager& level = Level();
    // The pile lives in world space, so it trails behind the scooter instead of turning with it.
    stacker->StackHolder()->SetParent(level.LevelParent());
    agent->SetSpeed(level.GameSettings().staffMovementSpeed);
    agent->SetAngularSpeed(level.GameSettings().staffRotationSpeed);
    agent->Warp(startPosition);
}

void CourierBase::StartWork() {
    // Two runs at once would both steer the one agent, so the earlier one ends first.
    StopRoutine(workRoutine);
    workRoutine = StartRoutine(Work());
}

int CourierBase::BoxCount() const {
    return static_cast<int>(stacker->Stacks().size());
}

Routine CourierBase::Work() {
    for (;;) {
        // StartWork can cut a run off in the middle of a delivery; the new run puts that client
        // back before anything else.
        RelistUnfinishedClient();
        co_await Load();
        // Leftover boxes go to further clients without a new load; only an empty stack leads back
        // to Load.
        do {
            co_await Dispatch();
            co_await Deliver();
        } while (BoxCount() > 0);
    }
}

// The trigger takes the boxes while the courier stands in the site's zone.
Routine CourierBase::Load() {
    do {
        if (!InSiteZone())
            Go(SitePoint());
        else
            Stop();
        co_await WaitFrame{};
    } while (BoxCount() < StaffTuning::Capacity());
}

Routine CourierBase::Dispatch() {
    // The threshold decides only whether to wait at all. With 2 clients listed the courier rides
    // to the waiting point, and once there a single listed client is enough to leave; with 3 it
    // skips the wait.
    if (ListedClients() < BusyAskList) {
        const glm::vec3 offset = WaitingOffset();
        const glm::vec3 waitingPoint = SitePoint().Position() + offset;
        Go(SitePoint(), offset);
        co_await WaitUntil([this, waitingPoint] {
            return glm::distance(transform().Position(), waitingPoint) <= ArrivalDistance;
        });
        Stop();
        co_await WaitSeconds{0.0f};
        co_await WaitUntil([this] { return ListedClients() > 0; });
    }
    // Both ways here have seen a listed client, which taking the front one needs.
    SelectFirstListed();
    Go(ClientPoint());
}

Routine CourierBase::Deliver() {
    do {
        const bool carrying = BoxCount() >= 1;
        if (InNoClientZone() && carrying)
            Go(ClientPoint());
        else if (InSelectedClientZone() && carrying)
            Stop();
        else if (!carrying && ClientStillNeedsPizza())
            // Dry before the order is done: a refill, as small as one box, then straight back.
            Go(SitePoint());
        // The client's need is read after a frame has passed, since it is the frame tick's view
        // and a client has just been selected.
        co_await WaitFrame{};
    } while (ClientStillNeedsPizza());
}

void CourierBase::Go(const Transform& t, glm::vec3 offset) {
    agent->ResetPath();
    agent->SetDestination(t.Position() + offset);
    animation->SetRiding();
}

void CourierBase::Stop() {
    animation->SetIdle();
    agent->ResetPath();
}

void CourierBase::TakePizza(const Transform& siteZone) {
    if (BoxCount() >= StaffTuning::Capacity()) return;
    GameManager& game = *GameManager::Instance();
    LevelManager& level = game.LevelManager();
    OPrefabInfo& copy = game.PoolManager().GetFromPool(PrefabIds::PizzaBox);
    StackableBase& box = *copy.gameObject().GetComponent<StackableBase>();
    copy.gameObject().SetActive(true);
    box.transform().SetParent(level.LevelParent());
    box.transform().SetPosition(siteZone.Position());
    level.CurrentObjects().push_back(&box.transform());
    const glm::vec3 target = StackHandOver::JumpTarget(*stacker, level.GameSettings().stackOffsetBetween);
    // Counted only once it lands: a box in flight leaves room for another.
    StackHandOver::JumpTo(box, target).OnComplete([this, &box] { stacker->Stack(box); });
}
