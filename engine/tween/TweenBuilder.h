#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

class Tween;
class TweenManager;

// Sets up a tween just started by TweenManager, in a chain:
//   tweens.To(get, set, 1.2f, 0.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
// Settings take effect from the next Advance; on a tween that has ended they do nothing.
class TweenBuilder {
  public:
    TweenBuilder(TweenManager& manager, TweenHandle handle) : manager_(&manager), handle_(handle) {}

    TweenBuilder& SetEase(Ease ease);
    // Seconds before the tween starts; the start value is read when the delay is over.
    TweenBuilder& SetDelay(float seconds);
    // Cycles to play (0 counts as 1), or -1 for endless; a yoyo cycle is one way.
    TweenBuilder& SetLoops(int loops, LoopType type = LoopType::Restart);
    // After every write of the value, including the last one.
    TweenBuilder& OnUpdate(TweenCallback callback);
    // Once, after the last write, when the tween ends by itself or is completed.
    TweenBuilder& OnComplete(TweenCallback callback);
    // The key of kill and complete by target (usually the object the tween animates).
    TweenBuilder& SetTarget(const void* target);

    TweenHandle Handle() const { return handle_; }
    operator TweenHandle() const { return handle_; }

  private:
    Tween* Edit() const;

    TweenManager* manager_;
    TweenHandle handle_;
};
