#pragma once
#include <AL/al.h>

#include <memory>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/OpenAlContext.h"

// One OpenAL source. It pins the clip whose buffer it has attached, so the buffer is never
// freed under it.
class OpenAlAudioVoice : public AudioVoice {
  public:
    // Throws std::runtime_error when OpenAL has no source left.
    explicit OpenAlAudioVoice(std::shared_ptr<OpenAlContext> context);
    OpenAlAudioVoice(const OpenAlAudioVoice&) = delete;
    OpenAlAudioVoice& operator=(const OpenAlAudioVoice&) = delete;
    ~OpenAlAudioVoice() override;

    void SetClip(const std::shared_ptr<const AudioClip>& clip) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    void SetPitch(float pitch) override;
    void SetLoop(bool loop) override;
    void SetVolume(float volume) override;

  private:
    std::shared_ptr<OpenAlContext> context_;
    ALuint source_ = 0;
    std::shared_ptr<const AudioClip> clip_;
};
