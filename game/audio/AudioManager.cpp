/*
 * Turns a sound name into playback: the name is looked up in the sound list, the entry's clip name
 * in the scene's ClipLibrary, and the result goes to the music source or to an idle effect
 * channel. Each request is counted before the lookup, so dropped ones show up as requested but not
 * started.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/audio/ClipLibrary.h"

void AudioManager::PlayGlobal(std::string_view soundName, SoundType soundType) {
    // Creates the entry on first use, even for a name that is not in the sound list.
    SoundCounts& counts = counts_.try_emplace(std::string(soundName)).first->second;
    ++counts.requested;
    const std::shared_ptr<const AudioClip> clip = FindClip(soundName);
    // Music is dropped here as well if its clip cannot be found, although the music source plays
    // the clip it already holds.
    if (!clip) return;
    if (soundType == SoundType::Music) {
        // The music channel keeps the clip it was set up with; the entry only has to exist.
        if (!musicSource) return;
        musicSource->Play();
        ++counts.started;
        return;
    }
    if (PlayOnFreeChannel(clip)) ++counts.started;
}

AudioManager::SoundCounts AudioManager::CountsOf(std::string_view soundName) const {
    const auto found = counts_.find(soundName);
    return found == counts_.end() ? SoundCounts{} : found->second;
}

bool AudioManager::PlayOnFreeChannel(const std::shared_ptr<const AudioClip>& clip) {
    // No queueing and no stealing: a busy channel keeps what it plays.
    const auto free = std::ranges::find_if(sfxSources, [](const AudioSource& s) { return !s.IsPlaying(); });
    if (free == sfxSources.end()) return false;
    free->SetLoop(false);
    free->SetClip(clip);
    free->Play();
    return true;
}

std::shared_ptr<const AudioClip> AudioManager::FindClip(std::string_view soundName) const {
    const auto entry = std::ranges::find(sounds.audios, soundName, &Audio::soundName);
    if (entry == sounds.audios.end()) return nullptr;
    // Null comes back in three cases: no entry of that name, no ClipLibrary in the scene, or no
    // clip registered under the entry's clip name.
    const ClipLibrary* clips = scene().FindSystem<ClipLibrary>();
    return clips ? clips->Find(entry->clip) : nullptr;
}
