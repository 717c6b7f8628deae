#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"

// A sound channel: one clip at a time, played once or looped, with pitch and volume.
// Made by AudioDevice; owns its voice, so it is moved, never copied (a moved-from source may
// only be assigned to or destroyed). It keeps its settings itself, so the game and tests read
// them back without asking the backend.
class AudioSource {
  public:
    explicit AudioSource(std::unique_ptr<AudioVoice> voice);

    // Stops the source if it was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Plays the clip from its start (restarting it if it was playing); no clip, no sound.
    void Play() { voice_->Play(); }
    void Stop() { voice_->Stop(); }
    bool IsPlaying() const { return voice_->IsPlaying(); }
    // Honoured at once, also half-way through a clip. Below 0 the source holds still.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    // Turning it off while playing lets the current pass finish.
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }

  private:
    std::unique_ptr<AudioVoice> voice_;
    std::shared_ptr<const AudioClip> clip_;
    float pitch_ = 1.0f;
    bool loop_ = false;
    float volume_ = 1.0f;
};
