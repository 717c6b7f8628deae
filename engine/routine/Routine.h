#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/routine/FramePool.h"

class RoutineScheduler;

// Identifies a started routine; stale handles (finished or stopped routines) are harmless.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 = no routine
    explicit operator bool() const { return generation != 0; }
};

// A timed routine: a coroutine that waits with co_await WaitSeconds/WaitFrame/WaitUntil or
// another Routine. Owns its frame until handed to a scheduler.
class Routine {
  public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
        static void operator delete(void* p, std::size_t size) noexcept { FramePool::Release(p, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one until it returns.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & noexcept { return {handle_}; }
    Awaiter operator co_await() && noexcept { return {handle_}; }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Resumes in the first frame whose game time has reached now + seconds (never this frame).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes once the condition holds; tested once per frame after the frame ticks. A condition
// that already holds does not wait at all.
template <class Condition>
struct WaitUntil {
    Condition condition;
    explicit WaitUntil(Condition c) : condition(std::move(c)) {}
    bool await_ready() { return condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
    static bool Test(void* self) { return static_cast<WaitUntil*>(self)->condition(); }
};
