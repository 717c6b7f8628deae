#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/data/SoundType.h"
#include "game/data/Sounds.h"

// Plays short named sound effects through a fixed set of effect channels and owns the music
// channel. Fire and forget: a request that finds no clip or no free channel is dropped. It has
// no start step: it is ready once its sources and sound list are set (see AudioSetup::Install).
// Clips are looked up by the entry's clip name in the scene's ClipLibrary.
class AudioManager : public Component {
  public:
    // How often a sound was asked for and how often it actually started on a channel.
    struct SoundCounts {
        int requested = 0;
        int started = 0;
    };

    const ::Sounds& Sounds() const { return sounds; }
    void SetSounds(::Sounds value) { sounds = std::move(value); }

    void PlayGlobal(std::string_view soundName, SoundType soundType);

    // Zero counts for a name never asked for.
    SoundCounts CountsOf(std::string_view soundName) const;
    const std::map<std::string, SoundCounts, std::less<>>& Counts() const { return counts_; }

    // Set in the scene.
    ::Sounds sounds;
    std::optional<AudioSource> musicSource;
    // In a fixed order; their number caps how many effects sound at once.
    std::vector<AudioSource> sfxSources;

  private:
    // Plays once on the first idle effect channel; false when every channel is busy.
    bool PlayOnFreeChannel(const std::shared_ptr<const AudioClip>& clip);
    std::shared_ptr<const AudioClip> FindClip(std::string_view soundName) const;

    std::map<std::string, SoundCounts, std::less<>> counts_;
};
