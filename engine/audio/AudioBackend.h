#pragma once
#include <memory>

#include "engine/audio/AudioVoice.h"

// What an AudioDevice plays through: OpenAL, or a silent stand-in that keeps the same time.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
    // One game frame has passed.
    virtual void Advance(float dt) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsSilent() const = 0;
};
