/*
 * Stores each setting and then forwards it to the voice, so the getters need no backend call.
 */
#include "engine/audio/AudioSource.h"

AudioSource::AudioSource(std::unique_ptr<AudioVoice> voice) : voice_(std::move(voice)) {}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    // Passes the member, since the parameter is empty after the move.
    voice_->SetClip(clip_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    voice_->SetPitch(pitch);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    voice_->SetLoop(loop);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    voice_->SetVolume(volume);
}
