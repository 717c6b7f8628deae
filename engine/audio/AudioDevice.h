#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/LogSink.h"

class OpenAlContext;

// Where sources play. OpenSilent never touches an audio device (headless runs, tests); the
// Open functions fall back to silence, with one notice line, when there is no device. A silent
// device behaves the same as a real one for everything the game can observe: sources report
// playing for their clip's length divided by their pitch, on the clock Advance moves.
class AudioDevice {
  public:
    static AudioDevice OpenSilent();
    static AudioDevice OpenDefault(const LogSink& log);
    // A named OpenAL output device.
    static AudioDevice Open(const std::string& deviceName, const LogSink& log);
    // OpenAL mixing only when advanced, in step with the game clock: tests and offline capture.
    static AudioDevice OpenLoopback(const LogSink& log);

    // Sources may outlive the device: they keep what they play through alive.
    AudioSource CreateSource() { return AudioSource(backend_->CreateVoice()); }
    // Once per frame from the game loop. A real device runs on its own clock; a silent or
    // loopback one moves its sources on by dt.
    void Advance(float dt) { backend_->Advance(dt); }
    // Silences everything without changing what is playing.
    void SetMuted(bool muted);
    bool Muted() const { return muted_; }
    bool IsSilent() const { return backend_->IsSilent(); }

  private:
    explicit AudioDevice(std::shared_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}
    static AudioDevice OpenedOrSilent(std::shared_ptr<OpenAlContext> context, const std::string& whyNot,
                                      const LogSink& log);

    std::shared_ptr<AudioBackend> backend_;
    bool muted_ = false;
};
