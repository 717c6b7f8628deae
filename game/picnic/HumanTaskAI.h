#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "game/picnic/IHuman.h"
#include "game/picnic/TaskSystem.h"

class PicnicCustomerAI;

// A picnic guest's task driver: hands the tasks of its queue to the performer one at a time.
// While idle it looks at the queue every 0.3 s; a task starts at such a look, so the next one
// follows about 0.3 s after the performer reported the previous one done. The first look
// comes with the first frame tick.
class HumanTaskAI : public Component {
  public:
    enum class State : std::int32_t { WaitingForNextTask = 0, ExecutingTask = 1 };

    static constexpr float PollInterval = 0.3f;

    HumanTaskAI() : Component(Ticks::Update) {}

    // The performer (and the guest it is, when it is one) and its new queue. The countdown to
    // the next look is kept.
    void Setup(IHuman& human, TaskSystem taskSystem, PicnicCustomerAI* picnicCustomerAI);
    // Setup for a new visit of a pooled guest, leaving the driver as a newly added one would
    // be: nothing postponed, its first look at the next frame tick.
    void StartVisit(IHuman& human, TaskSystem taskSystem, PicnicCustomerAI* picnicCustomerAI);

    void Update() override;

    void RequestNextTask();
    void ExecuteTask_MoveToPosition(const TaskSystem::MoveToPosition& task);
    // False when every seat is taken: nothing was handed over.
    bool ExecuteTask_Eat(const TaskSystem::Eat& task);
    void ExecuteTask_Wait(const TaskSystem::Wait& task);
    void ExecuteTask_GetInQueue(const TaskSystem::GetInQueue& task);

    PicnicCustomerAI* picnicCustomerAI = nullptr;
    IHuman* human = nullptr;
    TaskSystem taskSystem;
    State state = State::WaitingForNextTask;
    float waitingTimer = 0.0f;

  private:
    IHuman::Callback BackToWaiting();
    // A guest who finds every seat taken stands where it is and asks again at the next look,
    // before anything else in its queue.
    void Postpone(std::unique_ptr<TaskSystem::Task> task);

    std::unique_ptr<TaskSystem::Task> postponedTask;
};
