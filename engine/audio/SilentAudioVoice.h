#pragma once
#include <memory>

#include "engine/audio/AudioVoice.h"

// The game clock of a silent backend, in seconds advanced so far.
struct SilentClock {
    double now = 0.0;
};

// A voice that plays nothing but reports what a real one would: a one-shot clip plays for
// its length divided by its pitch, on the game clock. The position is folded in whenever pitch
// or looping changes, so a change half-way through is honoured from that moment on.
class SilentAudioVoice : public AudioVoice {
  public:
    explicit SilentAudioVoice(std::shared_ptr<const SilentClock> clock) : clock_(std::move(clock)) {}

    void SetClip(const std::shared_ptr<const AudioClip>& clip) override;
    void Play() override;
    void Stop() override { playing_ = false; }
    bool IsPlaying() const override;
    void SetPitch(float pitch) override;
    void SetLoop(bool loop) override;
    void SetVolume(float) override {}

  private:
    // Seconds into the clip now, before wrapping a loop.
    double Position() const;
    // Takes the time played so far into position_, from now on at the current settings.
    void Fold();

    std::shared_ptr<const SilentClock> clock_;
    double length_ = 0.0;
    double pitch_ = 1.0;
    bool loop_ = false;
    bool playing_ = false;
    double position_ = 0.0;  // seconds into the clip at anchor_
    double anchor_ = 0.0;    // clock time of the last fold
};
