/*
 * Plays scale pulses as a routine that sets the object's scale each frame. Play, Stop and the
 * routine share baseScale_, the scale to return to, and both ways of ending a clip go through
 * Finish to restore it.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void ClipPlayer::AddScalePulse(std::string name, float duration, float peakScale) {
    clips_.push_back({std::move(name), duration, peakScale});
}

bool ClipPlayer::HasClip(std::string_view name) const {
    return std::any_of(clips_.begin(), clips_.end(), [name](const Clip& c) { return c.name == name; });
}

void ClipPlayer::Play(std::string_view name) {
    const auto clip =
        std::find_if(clips_.begin(), clips_.end(), [name](const Clip& c) { return c.name == name; });
    if (clip == clips_.end()) {
        if (loggedUnknown_.emplace(name).second)
            scene().GetLog().Write("ClipPlayer on \"" + gameObject().Name() + "\": no clip named \"" +
                                   std::string(name) + "\"");
        return;
    }
    // Must come before the scale is read: it puts back the resting scale, so restarting mid-pulse
    // does not take an enlarged scale as the new base.
    Stop();
    // An inactive object runs no routines; the clip is simply not seen.
    if (!IsActiveAndEnabled()) return;
    baseScale_ = transform().LocalScale();
    playing_ = clip->name;
    routine_ = StartRoutine(PulseRoutine(*clip));
}

void ClipPlayer::Stop() {
    // With nothing playing, baseScale_ may be out of date and must not be written back.
    if (!routine_) return;
    StopRoutine(routine_);
    Finish();
}

void ClipPlayer::Finish() {
    transform().SetLocalScale(baseScale_);
    playing_.clear();
}

// The clip is taken by value, so adding clips while it plays cannot invalidate it.
Routine ClipPlayer::PulseRoutine(Clip clip) {
    float elapsed = 0.0f;
    while (elapsed < clip.duration) {
        co_await WaitFrame{};
        elapsed += scene().GetTime().FrameDeltaTime();
        const float t = std::min(elapsed / clip.duration, 1.0f);
        // With a peak of 1.5, the factor is 1 at t = 0, 1.5 at t = 0.5 and 1 again at the end.
        const float pulse = 1.0f + (clip.peakScale - 1.0f) * std::sin(std::numbers::pi_v<float> * t);
        transform().SetLocalScale(baseScale_ * pulse);
    }
    routine_ = {};
    Finish();
}
