/*
 * Feeds a guest's tasks to its performer one at a time, by polling. Update counts waitingTimer
 * down only while the state is WaitingForNextTask; once it runs out, RequestNextTask takes one
 * task, sets the state to ExecutingTask and calls the performer method for the task's type. The
 * performer's callback sets the state back, which lets the countdown run again. Setup or
 * StartVisit must come before the first task is handed out, because human starts as null.
 */
#include "game/picnic/HumanTaskAI.h"

#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/picnic/PicnicCaravan.h"
#include "game/picnic/SitPoint.h"

void HumanTaskAI::Setup(IHuman& performer, TaskSystem tasks, PicnicCustomerAI* customer) {
    human = &performer;
    taskSystem = std::move(tasks);
    picnicCustomerAI = customer;
    state = State::WaitingForNextTask;
}

void HumanTaskAI::StartVisit(IHuman& performer, TaskSystem tasks, PicnicCustomerAI* customer) {
    Setup(performer, std::move(tasks), customer);
    postponedTask.reset();
    waitingTimer = 0.0f;
}

void HumanTaskAI::Update() {
    if (state == State::ExecutingTask) return;
    waitingTimer -= scene().GetTime().DeltaTime();
    if (waitingTimer > 0.0f) return;
    waitingTimer = PollInterval;
    RequestNextTask();
}

void HumanTaskAI::RequestNextTask() {
    // Moving from postponedTask leaves it null, so a postponed task is tried once here and has to
    // be stored again if it still cannot start.
    std::unique_ptr<TaskSystem::Task> task =
        postponedTask ? std::move(postponedTask) : taskSystem.RequestNextTask();
    if (!task) {
        state = State::WaitingForNextTask;
        return;
    }
    // Set before the dispatch: a performer that calls back at once puts the state to waiting, and
    // setting it afterwards would overwrite that and end the polling.
    state = State::ExecutingTask;
    if (const auto* move = dynamic_cast<const TaskSystem::MoveToPosition*>(task.get()))
        ExecuteTask_MoveToPosition(*move);
    else if (const auto* eat = dynamic_cast<const TaskSystem::Eat*>(task.get())) {
        if (!ExecuteTask_Eat(*eat)) Postpone(std::move(task));
    } else if (const auto* wait = dynamic_cast<const TaskSystem::Wait*>(task.get()))
        ExecuteTask_Wait(*wait);
    else if (const auto* queue = dynamic_cast<const TaskSystem::GetInQueue*>(task.get()))
        ExecuteTask_GetInQueue(*queue);
}

void HumanTaskAI::ExecuteTask_MoveToPosition(const TaskSystem::MoveToPosition& task) {
    human->MoveTo(task.targetPosition, task.poolAfterFinish, BackToWaiting());
}

bool HumanTaskAI::ExecuteTask_Eat(const TaskSystem::Eat&) {
    const PicnicCaravan& caravan = *GameManager::Instance()->LevelManager().CurrentPicnicCaravan();
    for (SitPoint* seat : caravan.sitPoints) {
        if (!seat->isEmpty) continue;
        // Taken now, before the guest has walked there: the next guest picks another seat.
        seat->isEmpty = false;
        human->Eat(*seat, BackToWaiting());
        return true;
    }
    return false;
}

void HumanTaskAI::ExecuteTask_Wait(const TaskSystem::Wait& task) {
    human->Wait(task.duration, BackToWaiting());
}

void HumanTaskAI::ExecuteTask_GetInQueue(const TaskSystem::GetInQueue&) {
    human->GetInQueue(BackToWaiting());
}

IHuman::Callback HumanTaskAI::BackToWaiting() {
    // Only the state changes: the next task waits for the countdown, not for this call.
    return [this] { state = State::WaitingForNextTask; };
}

void HumanTaskAI::Postpone(std::unique_ptr<TaskSystem::Task> task) {
    state = State::WaitingForNextTask;
    human->CancelMove();
    postponedTask = std::move(task);
}
