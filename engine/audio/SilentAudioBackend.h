#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioVoice.h"

// No sound at all: for headless runs, tests, and machines without an audio device. Its voices
// keep time on the game clock that Advance moves.
class SilentAudioBackend : public AudioBackend {
  public:
    std::unique_ptr<AudioVoice> CreateVoice() override { return std::make_unique<SilentAudioVoice>(clock_); }
    void Advance(float dt) override { clock_->now += dt; }
    void SetMuted(bool) override {}
    bool IsSilent() const override { return true; }

  private:
    std::shared_ptr<SilentClock> clock_ = std::make_shared<SilentClock>();
};
