/*
 * Works out playback from the clock on demand: the position is a stored offset plus the time since
 * the anchor, scaled by pitch. A finished one-shot may still have playing_ set, so IsPlaying also
 * compares the position with the length.
 */
#include "engine/audio/SilentAudioVoice.h"

#include <algorithm>
#include <cmath>

void SilentAudioVoice::SetClip(const std::shared_ptr<const AudioClip>& clip) {
    playing_ = false;
    length_ = clip ? clip->Length() : 0.0;
}

void SilentAudioVoice::Play() {
    playing_ = length_ > 0.0;
    position_ = 0.0;
    anchor_ = clock_->now;
}

bool SilentAudioVoice::IsPlaying() const {
    return playing_ && (loop_ || Position() < length_);
}

void SilentAudioVoice::SetPitch(float pitch) {
    Fold();
    pitch_ = std::max(0.0f, pitch);  // NaN lands on 0 too
}

void SilentAudioVoice::SetLoop(bool loop) {
    // Folded under the old setting: 7 s into looping a 3 s clip becomes 1 s, leaving 2 s to play.
    Fold();
    loop_ = loop;
}

double SilentAudioVoice::Position() const {
    return position_ + (clock_->now - anchor_) * pitch_;
}

void SilentAudioVoice::Fold() {
    if (!playing_) return;
    const double position = Position();
    if (loop_)
        position_ = std::fmod(position, length_);
    else if (position >= length_)
        playing_ = false;
    else
        position_ = position;
    anchor_ = clock_->now;
}
