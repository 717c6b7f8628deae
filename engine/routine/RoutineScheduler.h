#pragma once
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

class Component;
class Time;

// Runs the routines of one scene. Resuming a routine may start, stop or finish any other
// routine (or deactivate their owners): entries live in stable slots and are only reused
// after the pass that freed them.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(&time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait; a routine that finishes there gets an
    // empty handle.
    RoutineHandle Start(Routine routine, const Component* owner = nullptr);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Resumes every routine whose wait is over; called once per frame after the frame ticks.
    void ResumeDue();

    // Used by the awaiters.
    void WaitFor(std::uint32_t slot, std::coroutine_handle<> leaf, double seconds);
    void WaitNextFrame(std::uint32_t slot, std::coroutine_handle<> leaf);
    void WaitCondition(std::uint32_t slot, std::coroutine_handle<> leaf, bool (*test)(void*), void* state);
    void MarkFinished(std::uint32_t slot);

  private:
    enum class Wait : std::uint8_t { Seconds, Frame, Condition };
    struct Entry {
        Routine::Handle root;
        std::coroutine_handle<> leaf;
        const Component* owner = nullptr;
        std::uint32_t generation = 0;
        Wait wait = Wait::Frame;
        bool alive = false;
        bool running = false;
        bool finished = false;
        bool stopRequested = false;
        double until = 0.0;
        std::uint64_t sinceFrame = 0;
        bool (*test)(void*) = nullptr;
        void* testState = nullptr;
    };

    bool IsDue(const Entry& e) const;
    void Resume(std::uint32_t slot);
    void Free(std::uint32_t slot);
    std::uint32_t AllocateSlot();

    const Time* time_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> order_;      // live slots in start order
    std::vector<std::uint32_t> freeSlots_;  // slots released in earlier passes
    std::vector<std::uint32_t> freedThisPass_;
    bool resuming_ = false;
    std::uint32_t nextGeneration_ = 1;
};

template <class Condition>
void WaitUntil<Condition>::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.scheduler->WaitCondition(p.slot, h, &WaitUntil::Test, this);
}
