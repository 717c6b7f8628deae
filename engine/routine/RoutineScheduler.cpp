/*
 * Drives coroutines from their first step to the destruction of their frames, with one table entry
 * per root routine. Start and ResumeDue both go through Resume, which runs the entry's leaf, the
 * innermost suspended coroutine, until it records a new wait or finishes. A routine that is
 * running is freed only after control has come back from it; a suspended one is freed at once by
 * Stop. Handles pair a slot with a generation, so a handle to an earlier user of the slot no
 * longer matches.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Time.h"

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    const std::uint32_t slot = AllocateSlot();
    Entry& e = entries_[slot];
    // A reused slot still holds the flags of its former routine, such as finished, so everything
    // is reset first.
    e = Entry{};
    e.root = root;
    e.leaf = root;
    e.owner = owner;
    e.generation = nextGeneration_++;
    e.alive = true;
    root.promise().scheduler = this;
    root.promise().slot = slot;
    order_.push_back(slot);
    // Built before Resume, because routines started in there may grow entries_ and leave e
    // dangling.
    const RoutineHandle handle{slot, e.generation};
    Resume(slot);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Entry& e = entries_[handle.slot];
    if (e.running) {
        e.stopRequested = true;  // the routine stopped itself: finish after it suspends
        return;
    }
    Free(handle.slot);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::uint32_t slot = order_[i];
        const Entry& e = entries_[slot];
        if (e.alive && e.owner == owner) Stop({slot, e.generation});
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::uint32_t slot = order_[i];
        if (entries_[slot].alive) Stop({slot, entries_[slot].generation});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle || handle.slot >= entries_.size()) return false;
    const Entry& e = entries_[handle.slot];
    return e.alive && e.generation == handle.generation && !e.stopRequested;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

void RoutineScheduler::ResumeDue() {
    resuming_ = true;
    // Routines started during the pass already ran up to their first wait: skip them.
    const std::size_t count = order_.size();
    // Free leaves order_ alone while resuming_ is set, so the indices stay valid even when
    // routines end during the pass.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = order_[i];
        if (entries_[slot].alive && IsDue(entries_[slot])) Resume(slot);
    }
    resuming_ = false;
    std::erase_if(order_, [this](std::uint32_t slot) { return !entries_[slot].alive; });
    // Slots become reusable only now: one handed out again during the pass would stand in order_
    // twice.
    freeSlots_.insert(freeSlots_.end(), freedThisPass_.begin(), freedThisPass_.end());
    freedThisPass_.clear();
}

bool RoutineScheduler::IsDue(const Entry& e) const {
    // A wait never ends in the frame it began: WaitSeconds with 0 seconds, begun in frame 10, is
    // first due in frame 11.
    if (time_->FrameCount() <= e.sinceFrame) return false;
    switch (e.wait) {
        case Wait::Frame:
            return true;
        case Wait::Seconds:
            // The small tolerance keeps rounding in the time sums from delaying the routine by a
            // frame.
            return time_->PreciseTime() >= e.until - 1e-9;
        case Wait::Condition:
            return e.test(e.testState);
    }
    return false;
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    entries_[slot].running = true;
    const std::coroutine_handle<> leaf = entries_[slot].leaf;
    leaf.resume();  // may start routines (entries_ may grow): no references across this call
    Entry& e = entries_[slot];
    e.running = false;
    // Control is back, so the coroutine is suspended and its frame can be destroyed.
    if (e.finished || e.stopRequested) Free(slot);
}

void RoutineScheduler::Free(std::uint32_t slot) {
    Entry& e = entries_[slot];
    const Routine::Handle root = e.root;
    // Cleared before the frame is destroyed, so a Stop made by a destructor in that frame finds
    // nothing running and cannot free the entry twice.
    e.alive = false;
    e.root = {};
    e.leaf = {};
    // Destroying the root frame also destroys the frames of the routines it awaits.
    if (root) root.destroy();
    if (resuming_)
        freedThisPass_.push_back(slot);
    else {
        std::erase(order_, slot);
        freeSlots_.push_back(slot);
    }
}

std::uint32_t RoutineScheduler::AllocateSlot() {
    if (!freeSlots_.empty()) {
        const std::uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return slot;
    }
    entries_.emplace_back();
    return static_cast<std::uint32_t>(entries_.size() - 1);
}

void RoutineScheduler::WaitFor(std::uint32_t slot, std::coroutine_handle<> leaf, double seconds) {
    Entry& e = entries_[slot];
    e.leaf = leaf;
    e.wait = Wait::Seconds;
    e.until = time_->PreciseTime() + seconds;
    e.sinceFrame = time_->FrameCount();
}

void RoutineScheduler::WaitNextFrame(std::uint32_t slot, std::coroutine_handle<> leaf) {
    Entry& e = entries_[slot];
    e.leaf = leaf;
    e.wait = Wait::Frame;
    e.sinceFrame = time_->FrameCount();
}

// The state is the WaitUntil object itself; it has to stay in place until the routine resumes, as
// each check reads it.
void RoutineScheduler::WaitCondition(std::uint32_t slot, std::coroutine_handle<> leaf, bool (*test)(void*),
                                     void* state) {
    Entry& e = entries_[slot];
    e.leaf = leaf;
    e.wait = Wait::Condition;
    e.test = test;
    e.testState = state;
    e.sinceFrame = time_->FrameCount();
}

// Sets only a flag, because this is called from inside the coroutine's final suspend; Resume frees
// the entry afterwards.
void RoutineScheduler::MarkFinished(std::uint32_t slot) {
    entries_[slot].finished = true;
}
