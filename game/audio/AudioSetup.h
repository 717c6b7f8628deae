#pragma once
#include "game/data/Sounds.h"

class AudioDevice;
class AudioManager;

namespace AudioSetup {

// Enough for a coin, a pop and a couple of overlapping ones; a further effect in the same
// moment is dropped rather than cutting one off.
inline constexpr int kEffectChannelCount = 4;
// Music stays well under the effects.
inline constexpr float kMusicVolume = 0.35f;

// What the scene sets on the game's audio: the synthesised clips (effects, music and the
// motorcycles' engine loops) in the scene's ClipLibrary,
// the named sounds, `effectChannels` effect sources and a looping music source holding the
// "Music" clip (not started: nothing asks for music).
void Install(AudioManager& manager, AudioDevice& device, Sounds sounds,
             int effectChannels = kEffectChannelCount);

}  // namespace AudioSetup
