/*
 * Hands out pooled slots for tweens and steps them once per frame. A slot goes from Free to Active
 * in Start, to Ended in End, and back to Free in Recycle, which runs only at the end of Advance.
 * Until then its index stays in inUse_, in start order, beside those of the running tweens.
 * Callbacks may append to inUse_ in the middle of a walk, so the loops that call back fix their
 * count first and go by index instead of by iterator.
 */
#include "engine/tween/TweenManager.h"

#include <stdexcept>
#include <utility>

#include "engine/tween/TweenPaths.h"

namespace {
// Counts nested runs of tween code that call back into the game; undone however the scope is
// left, so a throwing callback does not wedge the manager.
class DepthScope {
  public:
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

  private:
    int& depth_;
};
}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// Reuses the most recently freed slot, or else takes the next untouched one. The caller fills in
// the rest through the returned pointer before the tween first advances.
std::pair<TweenHandle, Tween*> TweenManager::Start(Tween::Kind kind, float duration, Ease ease) {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // With 64 slots per chunk, the 65th slot finds slotCount_ at 64 and one chunk, so a second
        // is added; index 64 is then place 0 of chunk 1.
        if (slotCount_ == chunks_.size() * kChunkSize) {
            chunks_.push_back(std::make_unique<Chunk>());
            // Room for every slot, so that starting and recycling never allocate.
            inUse_.reserve(chunks_.size() * kChunkSize);
            free_.reserve(chunks_.size() * kChunkSize);
        }
        index = slotCount_++;
    }
    Slot& slot = At(index);
    slot.state = SlotState::Active;
    slot.tween.kind = kind;
    slot.tween.duration = duration;
    slot.tween.ease = ease;
    inUse_.push_back(index);
    ++activeCount_;
    return {TweenHandle{index, slot.generation}, &slot.tween};
}

TweenBuilder TweenManager::To(TweenGetter<float> get, TweenSetter<float> set, float end, float duration) {
    // The default ease is copied at this point, so a later SetDefaultEase leaves this tween as it
    // is.
    auto [handle, t] = Start(Tween::Kind::Value, duration, defaultEase_);
    t->access = Tween::FloatAccess{std::move(get), std::move(set)};
    t->end = glm::vec4(end, 0.0f, 0.0f, 0.0f);
    return {*this, handle};
}

TweenBuilder TweenManager::To(TweenGetter<math::Vec3> get, TweenSetter<math::Vec3> set, math::Vec3 end,
                              float duration) {
    auto [handle, t] = Start(Tween::Kind::Value, duration, defaultEase_);
    t->access = Tween::Vec3Access{std::move(get), std::move(set)};
    t->end = glm::vec4(end, 0.0f);
    return {*this, handle};
}

TweenBuilder TweenManager::To(TweenGetter<math::Color> get, TweenSetter<math::Color> set, math::Color end,
                              float duration) {
    auto [handle, t] = Start(Tween::Kind::Value, duration, defaultEase_);
    t->access = Tween::ColorAccess{std::move(get), std::move(set)};
    t->end = end;
    return {*this, handle};
}

TweenBuilder TweenManager::FromTo(float from, float to, float duration, TweenSetter<float> set) {
    auto [handle, t] = Start(Tween::Kind::Value, duration, defaultEase_);
    // There is no value outside to read, so the getter stays empty and fixedStart marks the start
    // below as given.
    t->access = Tween::FloatAccess{nullptr, std::move(set)};
    t->fixedStart = true;
    t->start = glm::vec4(from, 0.0f, 0.0f, 0.0f);
    t->end = glm::vec4(to, 0.0f, 0.0f, 0.0f);
    return {*this, handle};
}

TweenBuilder TweenManager::Jump(TweenGetter<math::Vec3> get, TweenSetter<math::Vec3> set, math::Vec3 end,
                                float power, int numJumps, float duration) {
    auto [handle, t] = Start(Tween::Kind::Jump, duration, Ease::Linear);
    t->access = Tween::Vec3Access{std::move(get), std::move(set)};
    t->end = glm::vec4(end, 0.0f);
    t->jumpPower = power;
    // A count of zero or less becomes one hop.
    t->jumps = std::max(numJumps, 1);
    return {*this, handle};
}

TweenBuilder TweenManager::Punch(TweenGetter<math::Vec3> get, TweenSetter<math::Vec3> set, math::Vec3 punch,
                                 float duration, int vibrato, float elasticity) {
    auto [handle, t] = Start(Tween::Kind::Punch, duration, Ease::Linear);
    t->access = Tween::Vec3Access{std::move(get), std::move(set)};
    t->punch = glm::vec4(punch, 0.0f);
    // The number of swings is settled from the duration: vibrato 10 over 0.5 s gives 5, while over
    // 0.1 s it gives 1, which is raised to 2.
    t->punchSegments = tweenpath::PunchSegments(vibrato, duration);
    t->elasticity = elasticity;
    return {*this, handle};
}

// Resolves a handle only while its own tween is active. The index is checked first because At does
// no range check. The generation tells a reused slot's new tween from the old one, and the state
// hides a tween that has ended but still waits for Recycle. A default handle has generation 0,
// which no slot carries.
const TweenManager::Slot* TweenManager::Find(TweenHandle handle) const {
    if (handle.index >= slotCount_) return nullptr;
    const Slot& slot = At(handle.index);
    if (slot.generation != handle.generation || slot.state != SlotState::Active) return nullptr;
    return &slot;
}

Tween* TweenManager::Edit(TweenHandle handle) {
    const Slot* slot = Find(handle);
    return slot ? &At(handle.index).tween : nullptr;
}

bool TweenManager::IsActive(TweenHandle handle) const {
    return Find(handle) != nullptr;
}

// A tween killed outside Advance keeps its slot until the next Advance recycles it.
void TweenManager::Kill(TweenHandle handle, bool complete) {
    if (!Find(handle)) return;
    Slot& slot = At(handle.index);
    complete ? Finish(slot) : End(slot);
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Tweens that completion callbacks start now are not part of this kill.
    const std::size_t count = inUse_.size();
    // A callback may make inUse_ grow and reallocate, which an index survives. It cannot shrink
    // here, because only Advance recycles and it throws while a callback runs.
    for (std::size_t i = 0; i < count; ++i) {
        Slot& slot = At(inUse_[i]);
        // Checked afresh for each slot, since an earlier completion callback may have ended this
        // tween; such a tween is not counted here.
        if (slot.state != SlotState::Active || slot.tween.target != target) continue;
        ++killed;
        complete ? Finish(slot) : End(slot);
    }
    return killed;
}

bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    for (const std::uint32_t index : inUse_) {
        const Slot& slot = At(index);
        if (slot.state == SlotState::Active && slot.tween.target == target) return true;
    }
    return false;
}

// A null target counts the tweens that have no target, whereas Kill and IsTweening match nothing
// for null.
int TweenManager::ActiveCount(const void* target, Tween::Kind kind) const {
    int count = 0;
    for (const std::uint32_t index : inUse_) {
        const Slot& slot = At(index);
        count += slot.state == SlotState::Active && slot.tween.target == target && slot.tween.kind == kind;
    }
    return count;
}

void TweenManager::Advance(float dt) {
    // Slots are recycled at the end; a nested Advance would free slots whose callbacks still run.
    if (callbackDepth_ > 0) throw std::logic_error("TweenManager::Advance called from a tween callback");
    {
        // If a callback throws, the depth is restored but Recycle is skipped; the ended slots stay
        // in inUse_ for the next Advance to collect.
        DepthScope scope(callbackDepth_);
        const std::size_t count = inUse_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = At(inUse_[i]);
            if (slot.state != SlotState::Active) continue;
            switch (slot.tween.Advance(dt)) {
                case Tween::Step::Waiting:
                    break;
                case Tween::Step::Running:
                    // The tween's setter runs inside its Advance and may kill the tween, so the
                    // state is checked again before the callback.
                    if (slot.state == SlotState::Active && slot.tween.onUpdate) slot.tween.onUpdate();
                    break;
                case Tween::Step::Finished:
                    Finish(slot);
                    break;
            }
        }
    }
    Recycle();
}

// Only marks the slot. The tween and its callbacks stay intact until Recycle, because the call may
// come from inside one of them.
void TweenManager::End(Slot& slot) {
    slot.state = SlotState::Ended;
    --activeCount_;
    ++endedCount_;
}

void TweenManager::Finish(Slot& slot) {
    // Ended first: a callback that kills or completes this tween again finds nothing to do.
    End(slot);
    DepthScope scope(callbackDepth_);
    Tween& t = slot.tween;
    // The final value goes out before either callback, so both see it in place. A kill from
    // onUpdate does not hold back onComplete, as the tween has already ended.
    t.WriteFinal();
    if (t.onUpdate) t.onUpdate();
    if (t.onComplete) t.onComplete();
}

// Compacts inUse_ in place and keeps its start order: with 4 and 2 active and 7 ended, the list 4,
// 7, 2 becomes 4, 2 and slot 7 goes to free_. Writing while walking works because kept never
// passes the entry being read.
void TweenManager::Recycle() {
    // Most frames end no tween; the walk would keep every slot where it is.
    if (endedCount_ == 0) return;
    endedCount_ = 0;
    std::size_t kept = 0;
    for (const std::uint32_t index : inUse_) {
        Slot& slot = At(index);
        if (slot.state == SlotState::Active) {
            inUse_[kept++] = index;
            continue;
        }
        // Assigning a fresh tween drops the old callbacks with what they captured, and resets
        // progress for the next user.
        slot.tween = Tween{};
        slot.state = SlotState::Free;
        // The new generation makes old handles fail in Find. Zero is kept for handles never
        // assigned, so the counter wraps to 1.
        if (++slot.generation == 0) slot.generation = 1;
        free_.push_back(index);
    }
    inUse_.resize(kept);
}
