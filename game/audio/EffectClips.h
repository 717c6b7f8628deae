#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

class ClipLibrary;

// The game's short sounds, synthesised at start-up (mono, 22050 Hz, deterministic):
// "coin", two quick bright notes rising a fourth, each with a sharp attack and an exponential
// ring-out; "pop", a short blip that drops in pitch; "Music", a soft four-second chord pad that
// loops without a seam.
std::shared_ptr<const AudioClip> SynthesizeCoin();
std::shared_ptr<const AudioClip> SynthesizePop();
std::shared_ptr<const AudioClip> SynthesizeMusicLoop();

// Registers the three clips under their names.
void RegisterEffectClips(ClipLibrary& clips);
