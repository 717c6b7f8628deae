/*
 * Generates sound as arithmetic on float samples: each voice adds to what the buffer already
 * holds, and NormalizeTo brings the sum to a chosen peak at the end. A voice's start must not be
 * negative; whatever runs past the end is cut, as no voice lengthens the buffer.
 */
#include "game/audio/SynthVoices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace synth {
namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kAttack = 0.003f;
}  // namespace

// Rounds down: 0.45 s is 9922.5 samples and gives 9922.
int SampleCount(float seconds) {
    return static_cast<int>(seconds * static_cast<float>(kSampleRate));
}

float SecondsAt(int sample) {
    return static_cast<float>(sample) / static_cast<float>(kSampleRate);
}

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(SampleCount(seconds)), 0.0f);
}

void AddBell(std::vector<float>& samples, const Bell& bell) {
    const int start = SampleCount(bell.start);
    for (int i = start; i < static_cast<int>(samples.size()); ++i) {
        const float t = SecondsAt(i - start);
        const float envelope = std::min(t / kAttack, 1.0f) * std::exp(-t / bell.decay);
        const float tone = std::sin(kTwoPi * bell.hz * t) + 0.35f * std::sin(kTwoPi * 2.0f * bell.hz * t);
        samples[static_cast<std::size_t>(i)] += bell.gain * envelope * tone;
    }
}

void AddGlide(std::vector<float>& samples, const Glide& glide) {
    const int start = SampleCount(glide.start);
    const int end = std::min(start + SampleCount(glide.length), static_cast<int>(samples.size()));
    float phase = 0.0f;
    for (int i = start; i < end; ++i) {
        const float along = SecondsAt(i - start) / glide.length;
        const float hz = glide.fromHz + (glide.toHz - glide.fromHz) * along;
        // Phase is summed sample by sample because the pitch moves. Taking the sine of 2 pi hz t
        // with the current hz would overshoot: a slide from 440 to 1320 Hz would end near 2200.
        phase += kTwoPi * hz / static_cast<float>(kSampleRate);
        // A half sine: no click at either end.
        const float envelope = std::sin(std::numbers::pi_v<float> * along);
        samples[static_cast<std::size_t>(i)] += glide.gain * envelope * std::sin(phase);
    }
}

void AddHiss(std::vector<float>& samples, const Hiss& hiss) {
    std::uint32_t state = 0x2545F491u;
    float dull = 0.0f;
    const int start = SampleCount(hiss.start);
    for (int i = start; i < static_cast<int>(samples.size()); ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, giving a value from -1 up to but not including 1.
        const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        // A one-pole low-pass: dull moves part of the way to the new noise, 45% at smoothing 0.55.
        // At 0 the noise passes unchanged, at 1 nothing is heard.
        dull += (1.0f - hiss.smoothing) * (white - dull);
        const float t = SecondsAt(i - start);
        const float envelope = std::min(t / kAttack, 1.0f) * std::exp(-t / hiss.decay);
        samples[static_cast<std::size_t>(i)] += hiss.gain * envelope * dull;
    }
}

void NormalizeTo(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (const float s : samples) loudest = std::max(loudest, std::abs(s));
    // A silent buffer has no peak to scale by; dividing by zero would fill it with NaN.
    if (loudest == 0.0f) return;
    for (float& s : samples) s *= peak / loudest;
}

}  // namespace synth
