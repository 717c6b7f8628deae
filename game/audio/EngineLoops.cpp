/*
 * Synthesises idle loops by adding decaying pulses into a one-second buffer that is treated as a
 * ring, then scaling the result to a fixed peak. One Noise runs through all pulses of a loop, so
 * changing the order or length of pulses changes the samples that follow.
 */
#include "game/audio/EngineLoops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "game/audio/ClipLibrary.h"

namespace {

constexpr int kSampleRate = 22050;
constexpr float kPeak = 0.7f;

// A small deterministic noise source: the same clip on every machine and every run.
class Noise {
  public:
    // The state wraps modulo 2^32. Its top 24 bits fit a float exactly, which gives values from -1
    // up to but not including 1.
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

  private:
    std::uint32_t state_ = 0x2545F491u;
};

// Adds one decaying pulse starting at `start`, wrapping past the end so the loop has no seam.
void AddPulse(std::vector<float>& samples, int start, const EngineVoice& voice, Noise& noise) {
    // Six decay times bring the envelope down to about 0.0025, so cutting the pulse there is
    // barely audible.
    const int length = static_cast<int>(voice.decaySeconds * 6.0f * kSampleRate);
    const int count = static_cast<int>(samples.size());
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float envelope = std::exp(-t / voice.decaySeconds);
        const float tone =
            std::sin(kTwoPi * voice.resonanceHz * t) + 0.4f * std::sin(kTwoPi * voice.resonanceHz * 2.0f * t);
        // For "EngineVespa" the last pulse starts at sample 21590 and is 793 long, so its final
        // 333 samples land at the start of the buffer, where the next pass of the loop needs them.
        samples[static_cast<std::size_t>((start + i) % count)] +=
            envelope * (tone * (1.0f - voice.rasp) + noise.Next() * voice.rasp);
    }
}

void Normalize(std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    // Silence stays silent; scaling it would divide by zero.
    if (peak == 0.0f) return;
    for (float& s : samples) s *= kPeak / peak;
}

}  // namespace

std::shared_ptr<const AudioClip> SynthesizeEngineLoop(const EngineVoice& voice) {
    std::vector<float> samples(kSampleRate, 0.0f);
    Noise noise;
    const float cycle = static_cast<float>(kSampleRate) / static_cast<float>(voice.cyclesPerSecond);
    for (int c = 0; c < voice.cyclesPerSecond; ++c) {
        for (int p = 0; p < voice.pulsesPerCycle; ++p) {
            // Each start is computed from the cycle number, so truncating to whole samples does
            // not add up. With 13 cycles a cycle is about 1696 samples, and offsets 0 and 0.375
            // fire at 0 and 636, giving alternating gaps of about 636 and 1060. pulsesPerCycle
            // must not exceed the four offsets.
            const float at = (static_cast<float>(c) + voice.pulseOffsets[p]) * cycle;
            AddPulse(samples, static_cast<int>(at), voice, noise);
        }
    }
    Normalize(samples);
    return std::make_shared<const AudioClip>(voice.name, std::move(samples), kSampleRate);
}

void RegisterEngineLoops(ClipLibrary& clips) {
    const EngineVoice voices[] = {
        {"EngineVespa", 48, {0.0f}, 1, 310.0f, 0.006f, 0.45f},
        {"EngineChopper", 13, {0.0f, 0.375f}, 2, 85.0f, 0.02f, 0.2f},
        {"EngineRacing", 30, {0.0f, 0.25f, 0.5f, 0.75f}, 4, 470.0f, 0.004f, 0.15f},
    };
    for (const EngineVoice& voice : voices) clips.Register(SynthesizeEngineLoop(voice));
}
