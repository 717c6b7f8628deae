/*
 * Each setter finds the tween again through the handle and writes straight into its pooled slot,
 * so a builder kept past the tween's end changes nothing.
 */
#include "engine/tween/TweenBuilder.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenManager.h"

Tween* TweenBuilder::Edit() const {
    return manager_->Edit(handle_);
}

TweenBuilder& TweenBuilder::SetEase(Ease ease) {
    if (Tween* t = Edit()) t->ease = ease;
    return *this;
}

TweenBuilder& TweenBuilder::SetDelay(float seconds) {
    // Once the tween has started its wait is over, so a late delay is ignored.
    if (Tween* t = Edit(); t && !t->started) t->delay = seconds;
    return *this;
}

TweenBuilder& TweenBuilder::SetLoops(int loops, LoopType type) {
    if (Tween* t = Edit()) {
        // Loops of -5 become -1 (endless), 0 becomes 1 and 3 stays 3.
        t->loops = loops < 0 ? -1 : std::max(loops, 1);
        t->loopType = type;
    }
    return *this;
}

TweenBuilder& TweenBuilder::OnUpdate(TweenCallback callback) {
    if (Tween* t = Edit()) t->onUpdate = std::move(callback);
    return *this;
}

TweenBuilder& TweenBuilder::OnComplete(TweenCallback callback) {
    if (Tween* t = Edit()) t->onComplete = std::move(callback);
    return *this;
}

TweenBuilder& TweenBuilder::SetTarget(const void* target) {
    if (Tween* t = Edit()) t->target = target;
    return *this;
}
