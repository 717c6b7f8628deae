#pragma once
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/routine/FramePool.h"

// One picnic guest's queue of things to do, first in, first out. The picnic caravan fills it
// when it calls the guest; the guest's HumanTaskAI takes the tasks off one at a time.
class TaskSystem {
  public:
    // What a guest is asked to do; the kinds below say what.
    class Task {
      public:
        virtual ~Task() = default;
        // Every guest's visit makes a few tasks and drops them one by one: they are recycled
        // by size with the routine frames, so a visit allocates nothing once the game is warm.
        static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
        static void operator delete(void* task, std::size_t size) noexcept { FramePool::Release(task, size); }
    };

    // Walk to targetPosition. With poolAfterFinish the guest returns itself to the pool on
    // arrival instead of reporting back.
    class MoveToPosition : public Task {
      public:
        MoveToPosition(math::Vec3 targetPosition, bool poolAfterFinish)
            : targetPosition(targetPosition), poolAfterFinish(poolAfterFinish) {}
        math::Vec3 targetPosition;
        bool poolAfterFinish;
    };

    // Sit at a free seat and eat. targetPosition is kept but never read: the seat decides.
    class Eat : public Task {
      public:
        explicit Eat(math::Vec3 targetPosition) : targetPosition(targetPosition) {}
        math::Vec3 targetPosition;
    };

    // Stand idle for duration seconds.
    class Wait : public Task {
      public:
        explicit Wait(float duration) : duration(duration) {}
        float duration;
    };

    // Join the line at the picnic caravan and take the order from its counter.
    class GetInQueue : public Task {};

    using TaskList = std::vector<std::unique_ptr<Task>>;

    // Appends the task at the end of the queue.
    void AddTask(std::unique_ptr<Task> task);
    // Takes the front task off the queue; null when the queue is empty.
    std::unique_ptr<Task> RequestNextTask();
    TaskList& GetTaskList() { return taskList; }

  private:
    TaskList taskList;
};
