/*
 * Drives one OpenAL source from creation to deletion, on a context it may share with other voices.
 * Each call first makes that context current, since a source name has meaning only inside the
 * context that made it. Playback state is read back from OpenAL, not tracked here.
 */
#include "engine/audio/OpenAlAudioVoice.h"

#include <algorithm>
#include <stdexcept>
#include <string>

OpenAlAudioVoice::OpenAlAudioVoice(std::shared_ptr<OpenAlContext> context) : context_(std::move(context)) {
    context_->MakeCurrent();
    // Clears any earlier error, which the check below would otherwise blame on creating the
    // source.
    alGetError();
    alGenSources(1, &source_);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR)
        throw std::runtime_error("cannot create an audio source: OpenAL error " + std::to_string(error));
    // Effects are heard the same wherever the listener is.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
}

OpenAlAudioVoice::~OpenAlAudioVoice() {
    context_->MakeCurrent();
    alSourceStop(source_);
    alDeleteSources(1, &source_);
}

void OpenAlAudioVoice::SetClip(const std::shared_ptr<const AudioClip>& clip) {
    context_->MakeCurrent();
    alSourceStop(source_);
    // Detached before clip_ lets go of the old clip: BufferFor may free unused buffers, and OpenAL
    // refuses to delete one still attached. If BufferFor throws, the source stays without a
    // buffer.
    alSourcei(source_, AL_BUFFER, 0);
    clip_ = clip;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(context_->BufferFor(clip_)));
}

void OpenAlAudioVoice::Play() {
    context_->MakeCurrent();
    alSourcePlay(source_);  // with no buffer attached the source goes straight to stopped
}

void OpenAlAudioVoice::Stop() {
    context_->MakeCurrent();
    alSourceStop(source_);
}

bool OpenAlAudioVoice::IsPlaying() const {
    context_->MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlAudioVoice::SetPitch(float pitch) {
    context_->MakeCurrent();
    alSourcef(source_, AL_PITCH, std::max(0.0f, pitch));
}

void OpenAlAudioVoice::SetLoop(bool loop) {
    context_->MakeCurrent();
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioVoice::SetVolume(float volume) {
    context_->MakeCurrent();
    alSourcef(source_, AL_GAIN, std::max(0.0f, volume));
}
