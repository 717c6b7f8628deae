#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

// The backend's side of one audio source. AudioSource keeps the settings and hands them on;
// a voice only makes them sound (or, silent, keeps time as if it did).
class AudioVoice {
  public:
    virtual ~AudioVoice() = default;
    // Stops the voice first: a clip is never swapped under a playing voice.
    virtual void SetClip(const std::shared_ptr<const AudioClip>& clip) = 0;
    // From the start, also when already playing; nothing to play without a clip.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // Pitch below 0 counts as 0 (the voice holds still).
    virtual void SetPitch(float pitch) = 0;
    // Turning looping off lets the current pass end.
    virtual void SetLoop(bool loop) = 0;
    virtual void SetVolume(float volume) = 0;
};
