#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

class ClipLibrary;

// How one engine sounds: its firing pulses in one crank cycle and the ring of each pulse.
struct EngineVoice {
    std::string name;
    int cyclesPerSecond = 0;     // whole cycles, so one second loops without a seam
    float pulseOffsets[4] = {};  // firing points within a cycle, 0..1
    int pulsesPerCycle = 1;
    float resonanceHz = 0;   // the exhaust's ring
    float decaySeconds = 0;  // how fast each pulse dies away
    float rasp = 0;          // share of noise in each pulse
};

// A one-second loop of the engine at idle, mono, 22050 Hz, peaking at 0.7. The engine's
// pitch rule raises it by playing it faster.
std::shared_ptr<const AudioClip> SynthesizeEngineLoop(const EngineVoice& voice);

// Registers the three motorcycles' engines under the clip names the settings give them:
// "EngineVespa" (a buzzing single), "EngineChopper" (a slow, uneven twin) and "EngineRacing"
// (a smooth, high four).
void RegisterEngineLoops(ClipLibrary& clips);
