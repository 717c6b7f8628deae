/*
 * Prepares an AudioManager for play by filling the ClipLibrary, then the sound list, then the
 * sources. The manager must already belong to a scene, and the clips must be registered before the
 * music source looks up "Music".
 */
#include "game/audio/AudioSetup.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/EffectClips.h"
#include "game/audio/EngineLoops.h"

void AudioSetup::Install(AudioManager& manager, AudioDevice& device, Sounds sounds, int effectChannels) {
    ClipLibrary& clips = manager.scene().System<ClipLibrary>();
    RegisterEffectClips(clips);
    RegisterEngineLoops(clips);
    manager.SetSounds(std::move(sounds));
    // Without this, a second Install would add to the old channels and raise the cap on
    // simultaneous effects.
    manager.sfxSources.clear();
    for (int i = 0; i < effectChannels; ++i) manager.sfxSources.push_back(device.CreateSource());
    manager.musicSource.emplace(device.CreateSource());
    manager.musicSource->SetClip(clips.Find("Music"));
    manager.musicSource->SetLoop(true);
    manager.musicSource->SetVolume(kMusicVolume);
}
