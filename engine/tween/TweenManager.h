#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenBuilder.h"
#include "engine/tween/TweenTypes.h"

// Runs the tweens of one scene. A tween animates a value through a getter and a setter; it
// knows nothing of scene objects, and runs until it ends or is killed.
//
// Frame order: the scene calls Advance once per frame, after the routines. A tween started
// earlier in the frame (ticks, routines) already advances by the whole frame time in it; a
// tween started from a tween callback during an Advance first advances in the next one. A
// tween killed during an Advance is skipped for the rest of it. Callbacks may start, kill
// and complete any tween, their own included; only Advance itself may not be re-entered.
//
// Storage is pooled: slots are reused after the Advance that follows a tween's end, so a
// warm game allocates nothing per frame.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // From the getter's value (read when the tween starts) to end. Default ease: DefaultEase().
    TweenBuilder To(TweenGetter<float> get, TweenSetter<float> set, float end, float duration);
    TweenBuilder To(TweenGetter<math::Vec3> get, TweenSetter<math::Vec3> set, math::Vec3 end, float duration);
    TweenBuilder To(TweenGetter<math::Color> get, TweenSetter<math::Color> set, math::Color end,
                    float duration);
    // A value that lives in the tween itself, handed to set on every update (counters).
    TweenBuilder FromTo(float from, float to, float duration, TweenSetter<float> set);
    // Moves along the straight line to end while hopping numJumps times, each hop rising power
    // above the line; lands exactly on end. Default ease Linear (evenly timed hops).
    TweenBuilder Jump(TweenGetter<math::Vec3> get, TweenSetter<math::Vec3> set, math::Vec3 end, float power,
                      int numJumps, float duration);
    // Swings around the start value, first toward start + punch, in vibrato swings per second
    // (at least out and back) that die down; ends exactly on the start. Elasticity 0..1 is the
    // share of each swing back past the start. Default ease Linear.
    TweenBuilder Punch(TweenGetter<math::Vec3> get, TweenSetter<math::Vec3> set, math::Vec3 punch,
                       float duration, int vibrato = 10, float elasticity = 1.0f);

    // Started and not yet ended or killed (a tween waiting out its delay is active).
    bool IsActive(TweenHandle handle) const;
    // Stops the tween where it is; with complete, first writes its final value and runs its
    // update and complete callbacks. An endless tween completes at its end value.
    void Kill(TweenHandle handle, bool complete = false);
    void Complete(TweenHandle handle) { Kill(handle, true); }
    // The same for every active tween with this target, in start order; returns how many.
    // A null target matches nothing.
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target) { return Kill(target, true); }
    bool IsTweening(const void* target) const;
    // Active tweens of one kind with this target (how many jumps a box is in, say).
    int ActiveCount(const void* target, Tween::Kind kind) const;
    int ActiveCount() const { return activeCount_; }

    void Advance(float dt);

    // The ease of value tweens that set none; OutQuad unless changed.
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

  private:
    friend class TweenBuilder;
    enum class SlotState : std::uint8_t { Free, Active, Ended };
    struct Slot {
        Tween tween;
        std::uint32_t generation = 1;
        SlotState state = SlotState::Free;
    };
    static constexpr std::size_t kChunkSize = 64;
    using Chunk = std::array<Slot, kChunkSize>;

    // A fresh active slot with its kind and duration set.
    std::pair<TweenHandle, Tween*> Start(Tween::Kind kind, float duration, Ease ease);
    Tween* Edit(TweenHandle handle);
    const Slot* Find(TweenHandle handle) const;
    Slot& At(std::uint32_t index) { return (*chunks_[index / kChunkSize])[index % kChunkSize]; }
    const Slot& At(std::uint32_t index) const { return (*chunks_[index / kChunkSize])[index % kChunkSize]; }
    void End(Slot& slot);
    void Finish(Slot& slot);
    void Recycle();

    // Chunks never move, so a slot stays put while its callbacks start more tweens.
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::uint32_t slotCount_ = 0;       // slots ever handed out
    std::vector<std::uint32_t> inUse_;  // slots not yet recycled, in start order
    std::vector<std::uint32_t> free_;   // recycled slots
    int activeCount_ = 0;
    int endedCount_ = 0;     // ended slots still waiting in inUse_ to be recycled
    int callbackDepth_ = 0;  // > 0 while Advance runs or a completion calls back
    Ease defaultEase_ = Ease::OutQuad;
};
