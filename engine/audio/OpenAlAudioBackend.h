#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/OpenAlContext.h"

// Sound through OpenAL Soft, on a real device or a loopback one.
class OpenAlAudioBackend : public AudioBackend {
  public:
    explicit OpenAlAudioBackend(std::shared_ptr<OpenAlContext> context) : context_(std::move(context)) {}

    std::unique_ptr<AudioVoice> CreateVoice() override;
    void Advance(float dt) override { context_->Render(dt); }
    void SetMuted(bool muted) override;
    bool IsSilent() const override { return false; }

  private:
    std::shared_ptr<OpenAlContext> context_;
};
