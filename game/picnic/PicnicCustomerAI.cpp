/*
 * Carries out a picnic guest's tasks as coroutines: each action stops the earlier routine of its
 * own kind, starts a new one and reports through the callback at its end. While the queue routine
 * runs, the guest heads for targetPos, and the counter's trigger events stop it and hand it boxes
 * until getPizza reaches needPizza. The eat routine counts getPizza back down to zero, frees the
 * seat and pays for needPizza. Initialize has to run before each visit, because a pooled guest
 * keeps the values of its last one.
 */
#include "game/picnic/PicnicCustomerAI.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/economy/MoneyBurst.h"
#include "game/picnic/PicnicCaravan.h"
#include "game/picnic/SitPoint.h"
#include "game/stacking/StackHandOver.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"

void PicnicCustomerAI::Initialize() {
    SetVisuals();
    // EatRoutine moves the pile to its eating position and does not move it back, so a reused
    // guest would otherwise carry it there.
    SetPileLocalPosition(stacksResetLocalPos);
    stacker->ResetBehaviour();
    agent->SetUpdateRotation(true);
    // The upper bound is excluded, so an order is 1 to 7 pizzas.
    needPizza = scene().GetRandom().Range(MinOrder, MaxOrderExclusive);
    getPizza = 0;
}

void PicnicCustomerAI::SetVisuals() {
    for (GameObject* look : visuals) look->SetActive(false);
    // Without looks the draw below would come from an empty range and index an empty list.
    if (visuals.empty()) return;
    const int chosen = scene().GetRandom().Range(0, static_cast<int>(visuals.size()));
    visuals[static_cast<std::size_t>(chosen)]->SetActive(true);
}

void PicnicCustomerAI::PlayAnimation(std::string_view animationKey) {
    animator->Play(animationKey);
}

// --- Walking ---

void PicnicCustomerAI::MoveTo(math::Vec3 position, bool poolAfterFinish, Callback onArrived) {
    agent->SetDestination(position);
    PlayAnimation(AnimationOf(Pose::Walking));
    StopRoutine(moveRoutine);
    moveRoutine = StartRoutine(MoveRoutine(position, poolAfterFinish, std::move(onArrived)));
}

Routine PicnicCustomerAI::MoveRoutine(math::Vec3 position, bool poolAfterFinish, Callback onArrived) {
    // Arrival does not clear the agent's path, so the guest may still be walking its last 3 units
    // when the callback runs.
    co_await WaitUntil([this, position] { return Within(position); });
    if (poolAfterFinish) {
        // The visit is over; this routine ends with the object.
        GameManager::Instance()->PoolManager().RePoolObject(*gameObject().GetComponent<OPrefabInfo>());
        co_return;
    }
    if (onArrived) onArrived();
}

void PicnicCustomerAI::CancelMove() {
    agent->ResetPath();
}

// --- In line ---

void PicnicCustomerAI::GetInQueue(Callback onComplete) {
    PlayAnimation(AnimationOf(Pose::Walking));
    StopRoutine(queueRoutine);
    queueRoutine = StartRoutine(GetInQueueRoutine(std::move(onComplete)));
}

Routine PicnicCustomerAI::GetInQueueRoutine(Callback onComplete) {
    do {
        // The order is tested only after each 0.5 s wait, so a guest whose last box comes just
        // after a test stays in line up to half a second longer.
        if (agent->Destination() != targetPos) agent->SetDestination(targetPos);
        co_await WaitSeconds{LineRefreshInterval};
    } while (getPizza < needPizza);
    co_await WaitFrame{};
    // The guests behind move up at the caravan's next frame tick.
    std::vector<PicnicCustomerAI*>& line =
        GameManager::Instance()->LevelManager().CurrentPicnicCaravan()->currentAIs;
    // Erasing keeps the order of the others, which LineUp turns into places: when A leaves the
    // line A, B, C, B gets index 0 and C index 1.
    if (const auto it = std::ranges::find(line, this); it != line.end()) line.erase(it);
    if (onComplete) onComplete();
}

void PicnicCustomerAI::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(Constants::Tags::PicnicCaravan) || !IsInLine()) return;
    rb->SetKinematic(true);
    timer = 0.0f;
    enteredCaravan = other.gameObject().GetComponentInParent<PicnicCaravan>();
    agent->ResetPath();
    PlayAnimation(AnimationOf(Pose::AtCounter));
}

void PicnicCustomerAI::OnTriggerStay(Collider& other) {
    if (!other.CompareTag(Constants::Tags::PicnicCaravan) || !IsInLine()) return;
    // A stay event comes once per physics step: this is the step's time.
    timer += scene().GetTime().DeltaTime();
    // The comparison is strict and the remainder is dropped. With a step of 0.02 s, for example, a
    // box comes at 0.26 s, on the 13th step, and an order of 7 takes about 1.8 s.
    if (timer > PizzaTakeInterval && getPizza < needPizza) {
        TakePizza(other.transform());
        timer = 0.0f;
    }
}

void PicnicCustomerAI::TakePizza(const Transform& from) {
    GameManager& game = *GameManager::Instance();
    LevelManager& level = game.LevelManager();
    StackableBase& box =
        *game.PoolManager().GetFromPool(PrefabIds::PizzaBox).gameObject().GetComponent<StackableBase>();
    box.gameObject().SetActive(true);
    box.transform().SetParent(level.LevelParent());
    box.transform().SetPosition(from.Position());
    level.CurrentObjects().push_back(&box.transform());
    const math::Vec3 landing = StackHandOver::JumpTarget(*stacker, level.GameSettings().stackOffsetBetween);
    StackHandOver::JumpTo(box, landing).OnComplete([this, &box] { stacker->Stack(box); });
    // Counted at take-off, not on landing: OnTriggerStay tests this number, and boxes still in the
    // air would otherwise let it launch more than were ordered.
    ++getPizza;
}

// True from GetInQueue until its routine has ended, so it covers the walk up to the line as well
// as the time at the counter.
bool PicnicCustomerAI::IsInLine() const {
    return scene().Routines().IsRunning(queueRoutine);
}

// --- At the seat ---

void PicnicCustomerAI::Eat(SitPoint& sitPoint, Callback onComplete) {
    PlayAnimation(AnimationOf(Pose::Carrying));
    StopRoutine(eatRoutine);
    eatRoutine = StartRoutine(EatRoutine(sitPoint, std::move(onComplete)));
}

// The routine uses the seat reference after its waits, so the SitPoint has to outlive the whole
// meal.
Routine PicnicCustomerAI::EatRoutine(SitPoint& sitPoint, Callback onComplete) {
    selectedSitPoint = &sitPoint;
    const math::Vec3 seat = sitPoint.transform().Position();
    agent->SetDestination(seat);
    co_await WaitUntil([this, seat] { return Within(seat); });

    // Turned off so that the agent does not turn the guest away from the seat's rotation, which is
    // set below.
    agent->SetUpdateRotation(false);
    agent->ResetPath();
    PlayAnimation(AnimationOf(Pose::Eating));
    SetPileLocalPosition(sitPoint.isPicnicTable ? PileOnPicnicTable : PileOnSeat);
    // The walk counts as done within 3 units, so this closes the remaining gap to the seat.
    transform().SetPositionAndRotation(seat, sitPoint.transform().Rotation());

    do {
        co_await WaitSeconds{EatDuration};
        // getPizza, not the pile, sets the number of rounds: an order of 3 takes three rounds, or
        // 21 s. The check keeps back() off an empty pile.
        if (!stacker->Stacks().empty()) stacker->Unstack(*stacker->Stacks().back(), true);
        --getPizza;
    } while (getPizza > 0);
    co_await WaitFrame{};

    // The driver's callback only changes its state, and its next task starts in a later tick. The
    // seat is therefore freed, turning restored and the money paid before the walk home begins.
    if (onComplete) onComplete();
    selectedSitPoint->isEmpty = true;
    agent->SetUpdateRotation(true);
    Pay();
}

void PicnicCustomerAI::Pay() {
    // The meal has counted getPizza down to zero by now, so the payment goes by the original
    // order.
    MoneyBurst::Pay(transform().Position(), needPizza);
}

// --- Idle ---

void PicnicCustomerAI::Wait(float duration, Callback onComplete) {
    PlayAnimation(AnimationOf(Pose::Waiting));
    StopRoutine(waitRoutine);
    waitRoutine = StartRoutine(WaitRoutine(duration, std::move(onComplete)));
}

Routine PicnicCustomerAI::WaitRoutine(float duration, Callback onComplete) {
    co_await WaitSeconds{duration};
    if (onComplete) onComplete();
}

// --- Helpers ---

std::string_view PicnicCustomerAI::AnimationOf(Pose pose) const {
    namespace A = Constants::Game::AnimationKeywords;
    switch (pose) {
        case Pose::Walking:
            return isMale ? A::PedestrianWalk : A::FemaleWalk;
        case Pose::AtCounter:
            return isMale ? A::MaleCarryBoxIdle : A::CarryBoxIdle;
        case Pose::Carrying:
            return isMale ? A::MaleCarryBox : A::CarryBox;
        case Pose::Eating:
            return isMale ? A::SitEat : A::SittingEatingFemale;
        case Pose::Waiting:
            return isMale ? A::MaleIdle : A::CustomerIdle;
    }
    // Each Pose returns above; this is reached only by a value outside the enum.
    return {};
}

bool PicnicCustomerAI::Within(math::Vec3 position) const {
    return glm::distance(transform().Position(), position) < ArrivalDistance;
}

void PicnicCustomerAI::SetPileLocalPosition(math::Vec3 localPosition) {
    stacker->StackHolder()->SetLocalPosition(localPosition);
    stacker->FollowTarget()->SetLocalPosition(localPosition);
}
