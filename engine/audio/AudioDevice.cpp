/*
 * Chooses the backend a device plays through. Each Open function tries to get an OpenAL context
 * and passes the result to OpenedOrSilent, which wraps it or falls back to silence.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

AudioDevice AudioDevice::OpenSilent() {
    return AudioDevice(std::make_shared<SilentAudioBackend>());
}

AudioDevice AudioDevice::OpenDefault(const LogSink& log) {
    std::string whyNot;
    // whyNot goes along by reference, so OpenedOrSilent sees the text written by OpenDevice
    // whichever argument is evaluated first.
    return OpenedOrSilent(OpenAlContext::OpenDevice(std::nullopt, whyNot), whyNot, log);
}

AudioDevice AudioDevice::Open(const std::string& deviceName, const LogSink& log) {
    std::string whyNot;
    return OpenedOrSilent(OpenAlContext::OpenDevice(deviceName, whyNot), whyNot, log);
}

AudioDevice AudioDevice::OpenLoopback(const LogSink& log) {
    std::string whyNot;
    return OpenedOrSilent(OpenAlContext::OpenLoopback(whyNot), whyNot, log);
}

AudioDevice AudioDevice::OpenedOrSilent(std::shared_ptr<OpenAlContext> context, const std::string& whyNot,
                                        const LogSink& log) {
    if (context) return AudioDevice(std::make_shared<OpenAlAudioBackend>(std::move(context)));
    // Not an error: the game plays on without sound.
    if (log) log("Sound is off: " + whyNot + ".");
    return OpenSilent();
}

void AudioDevice::SetMuted(bool muted) {
    // Kept here as well because the backend interface offers no way to read it back.
    muted_ = muted;
    backend_->SetMuted(muted);
}
