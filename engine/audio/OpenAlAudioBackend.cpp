/*
 * Creates voices that share one OpenAL context and mutes through the listener gain.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include "engine/audio/OpenAlAudioVoice.h"

std::unique_ptr<AudioVoice> OpenAlAudioBackend::CreateVoice() {
    return std::make_unique<OpenAlAudioVoice>(context_);
}

void OpenAlAudioBackend::SetMuted(bool muted) {
    // Listener calls act on the current context.
    context_->MakeCurrent();
    alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}
