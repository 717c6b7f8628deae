#pragma once
#include <AL/al.h>
#include <AL/alc.h>
// The browser's OpenAL has none of OpenAL Soft's extensions: no loopback, no float samples.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

// One open OpenAL device with its context and the buffers uploaded for clips. Voices share it,
// so it outlives every source made on it. Several may be open at once (tests); each makes its
// context current before talking to OpenAL.
class OpenAlContext {
    using DevicePtr = std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)>;
    using ContextPtr = std::unique_ptr<ALCcontext, void (*)(ALCcontext*)>;
    using RenderSamples = void (*)(ALCdevice*, ALCvoid*, ALCsizei);  // alcRenderSamplesSOFT
    struct Key {};  // only the Open functions can make one; the constructor is public for make_shared

  public:
    // A real output device (nullopt: the default one); nullptr and the reason when it cannot be opened.
    static std::shared_ptr<OpenAlContext> OpenDevice(const std::optional<std::string>& name,
                                                     std::string& whyNot);
    // A device with no output that mixes only when rendered (ALC_SOFT_loopback): sources then move
    // in step with the game clock. For tests and offline capture.
    static std::shared_ptr<OpenAlContext> OpenLoopback(std::string& whyNot);

    OpenAlContext(Key, DevicePtr device, ContextPtr context, RenderSamples renderLoopback);
    OpenAlContext(const OpenAlContext&) = delete;
    OpenAlContext& operator=(const OpenAlContext&) = delete;
    ~OpenAlContext();

    void MakeCurrent() const;
    // The buffer holding a clip's samples, uploaded on first use; 0 for no clip or an empty one.
    // Throws std::runtime_error when OpenAL refuses the upload.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    // Loopback devices mix dt seconds (the output is dropped); real devices run on their own.
    void Render(float dt);

  private:
    struct CachedBuffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer;
    };
    static constexpr int kLoopbackRate = 44100;

    ALuint Upload(const AudioClip& clip) const;
    // Frees the buffers of clips nobody holds any more.
    void DropUnusedBuffers();

    DevicePtr device_;
    ContextPtr context_;
    RenderSamples renderLoopback_;  // null for a real device
    double owedFrames_ = 0.0;
    std::vector<std::int16_t> mixScratch_;
    bool floatSamples_ = false;
    std::unordered_map<const AudioClip*, CachedBuffer> buffers_;
};
