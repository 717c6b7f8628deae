/*
 * Ties coroutine suspension to the scheduler: a wait is recorded under the routine's slot, while
 * nested routines pass control to each other directly.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

// A nested routine continues its parent within the same resume; only a root, which has no
// continuation, reports itself finished.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.scheduler) p.scheduler->MarkFinished(p.slot);
    return std::noop_coroutine();
}

// The child takes the parent's slot, so its own waits make it the leaf that is resumed next.
std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    c.scheduler = parent.promise().scheduler;
    c.slot = parent.promise().slot;
    c.continuation = parent;
    return child;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.scheduler->WaitFor(p.slot, h, static_cast<double>(seconds));
}

void WaitFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.scheduler->WaitNextFrame(p.slot, h);
}
