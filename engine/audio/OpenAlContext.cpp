/*
 * Owns one OpenAL device and its context, uploads clips into buffers and drives loopback mixing.
 * The two open functions return null and fill whyNot when a step fails; otherwise they hand device
 * and context to the constructor. BufferFor shares one buffer among all users of a clip, keyed by
 * the clip's address and checked through a weak reference. Buffer work needs this context to be
 * current, so the functions that start it call MakeCurrent first. Render does something only for a
 * loopback context.
 */
#include "engine/audio/OpenAlContext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
constexpr int kMixChunkFrames = 4096;
#ifdef AL_FORMAT_MONO_FLOAT32
constexpr ALenum kMonoFloat = AL_FORMAT_MONO_FLOAT32;
#else
constexpr ALenum kMonoFloat = 0;  // headers without the float extension: 16-bit samples only
#endif

// Extension entry points come as plain addresses.
template <class Function>
Function Entry(ALCdevice* device, const char* name) {
    // Null when the entry point is missing, so callers test the result before calling it.
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

std::string AlErrorText(ALenum error) {
    const ALchar* text = alGetString(error);
    return text ? text : "OpenAL error " + std::to_string(error);
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamping comes first because a sample beyond full scale would not fit 16 bits: 1.5
        // becomes 1.0 and then 32767, and -1.0 becomes -32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}
}  // namespace

OpenAlContext::OpenAlContext(Key, DevicePtr device, ContextPtr context, RenderSamples renderLoopback)
    : device_(std::move(device)), context_(std::move(context)), renderLoopback_(renderLoopback) {
    MakeCurrent();
    // Extensions can only be queried with a context current, hence the call before this one.
    floatSamples_ = kMonoFloat != 0 && alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
}

std::shared_ptr<OpenAlContext> OpenAlContext::OpenDevice(const std::optional<std::string>& name,
                                                         std::string& whyNot) {
    const std::string label = name ? "\"" + *name + "\"" : "default";
    // A null name asks OpenAL for its default device. If a later step fails, the early return
    // closes the device again.
    DevicePtr device(alcOpenDevice(name ? name->c_str() : nullptr), alcCloseDevice);
    if (!device) {
        whyNot = "the " + label + " audio device is not there";
        return nullptr;
    }
    ContextPtr context(alcCreateContext(device.get(), nullptr), alcDestroyContext);
    if (!context) {
        whyNot = "the " + label + " audio device gave no context";
        return nullptr;
    }
    // Without a render function the context counts as a real device, which plays on its own clock.
    return std::make_shared<OpenAlContext>(Key{}, std::move(device), std::move(context), nullptr);
}

std::shared_ptr<OpenAlContext> OpenAlContext::OpenLoopback(std::string& whyNot) {
#ifndef ALC_SOFT_loopback
    whyNot = "this OpenAL has no loopback device";
    return nullptr;
#else
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        whyNot = "this OpenAL has no loopback device";
        return nullptr;
    }
    const auto open = Entry<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    const auto supports = Entry<LPALCISRENDERFORMATSUPPORTEDSOFT>(nullptr, "alcIsRenderFormatSupportedSOFT");
    const auto render = Entry<LPALCRENDERSAMPLESSOFT>(nullptr, "alcRenderSamplesSOFT");
    DevicePtr device(open ? open(nullptr) : nullptr, alcCloseDevice);
    // The order matters: the format query is called only once the device and the entry points are
    // known to exist.
    if (!device || !supports || !render ||
        supports(device.get(), kLoopbackRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT) != ALC_TRUE) {
        whyNot = "the OpenAL loopback device could not be opened";
        return nullptr;
    }
    // Pairs of key and value, ended by 0. The format must match what Render expects: two 16-bit
    // channels at kLoopbackRate.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 0};
    ContextPtr context(alcCreateContext(device.get(), attributes), alcDestroyContext);
    if (!context) {
        whyNot = "the OpenAL loopback device gave no context";
        return nullptr;
    }
    return std::make_shared<OpenAlContext>(Key{}, std::move(device), std::move(context), render);
#endif
}

OpenAlContext::~OpenAlContext() {
    // The buffers are deleted while their context is current, which is then released before it is
    // destroyed.
    MakeCurrent();
    for (const auto& [clip, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
    alcMakeContextCurrent(nullptr);
    // context_ is destroyed before device_ (members go in reverse order).
}

void OpenAlContext::MakeCurrent() const {
    if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
}

ALuint OpenAlContext::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // Buffer 0 is OpenAL's "no buffer", so a missing or empty clip uploads nothing.
    if (!clip || clip->SampleCount() == 0) return 0;
    MakeCurrent();
    if (const auto it = buffers_.find(clip.get()); it != buffers_.end()) {
        // The address alone proves nothing, since a new clip may be allocated where a dead one
        // was.
        if (it->second.clip.lock() == clip) return it->second.buffer;
    }
    DropUnusedBuffers();  // also clears an entry left by a dead clip at the same address
    const ALuint buffer = Upload(*clip);
    // Stored only after a successful upload. Overwriting a stale entry here would lose its buffer
    // id, which is why unused buffers are dropped first.
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

ALuint OpenAlContext::Upload(const AudioClip& clip) const {
    // Clears any older error, so that the checks below report only this upload.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR)
        throw std::runtime_error("audio clip \"" + clip.Name() + "\": no buffer: " + AlErrorText(error));
    const auto upload16 = [&](const std::vector<std::int16_t>& pcm) {
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.SampleRate());
    };
    if (const auto* floats = std::get_if<std::vector<float>>(&clip.Pcm()); !floats)
        upload16(std::get<std::vector<std::int16_t>>(clip.Pcm()));
    else if (floatSamples_)
        alBufferData(buffer, kMonoFloat, floats->data(), static_cast<ALsizei>(floats->size() * sizeof(float)),
                     clip.SampleRate());
    else
        upload16(ToPcm16(*floats));
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        // Nothing owns the buffer yet, so it is freed before throwing.
        alDeleteBuffers(1, &buffer);
        throw std::runtime_error("audio clip \"" + clip.Name() + "\": upload failed: " + AlErrorText(error));
    }
    return buffer;
}

void OpenAlContext::DropUnusedBuffers() {
    // A voice pins the clip it has attached, so an expired clip's buffer is attached nowhere.
    std::erase_if(buffers_, [](const auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.buffer);
        return true;
    });
}

void OpenAlContext::Render(float dt) {
    if (!renderLoopback_) return;
    // Fractions of a frame carry over, so rounding never makes the mix drift from the game clock.
    // If a step owes 5000.5 frames, 5000 are mixed in chunks of 4096 and 904, and 0.5 waits; the
    // next equal step mixes 5001.
    owedFrames_ += static_cast<double>(dt) * kLoopbackRate;
    auto frames = static_cast<std::int64_t>(owedFrames_);
    owedFrames_ -= static_cast<double>(frames);
    // Two samples per stereo frame. Each chunk overwrites the one before it.
    mixScratch_.resize(std::size_t{2} * kMixChunkFrames);
    while (frames > 0) {
        const auto chunk = static_cast<ALCsizei>(std::min<std::int64_t>(frames, kMixChunkFrames));
        renderLoopback_(device_.get(), mixScratch_.data(), chunk);
        frames -= chunk;
    }
}
