#include "game/audio/EffectClips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/audio/ClipLibrary.h"
#include "game/audio/FeedbackClips.h"
#include "game/audio/SynthVoices.h"

using synth::AddBell;
using synth::kSampleRate;
using synth::NormalizeTo;
using synth::SampleCount;
using synth::SecondsAt;

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}  // namespace

std::shared_ptr<const AudioClip> SynthesizeCoin() {
    std::vector<float> samples(static_cast<std::size_t>(SampleCount(0.45f)), 0.0f);
    AddBell(samples, {.start = 0.0f, .hz = 987.77f, .decay = 0.05f, .gain = 0.8f});    // B5, cut short
    AddBell(samples, {.start = 0.07f, .hz = 1318.51f, .decay = 0.11f, .gain = 1.0f});  // E6, left to ring
    NormalizeTo(samples, 0.6f);
    return std::make_shared<const AudioClip>("coin", std::move(samples), kSampleRate);
}

std::shared_ptr<const AudioClip> SynthesizePop() {
    constexpr float kLength = 0.12f;
    constexpr float kFromHz = 880.0f;
    constexpr float kToHz = 330.0f;
    std::vector<float> samples(static_cast<std::size_t>(SampleCount(kLength)), 0.0f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = SecondsAt(static_cast<int>(i));
        // The pitch falls quickly at first, like a cork leaving a bottle.
        const float hz = kToHz + (kFromHz - kToHz) * std::exp(-t / 0.025f);
        phase += kTwoPi * hz / static_cast<float>(kSampleRate);
        const float envelope = std::min(t / 0.002f, 1.0f) * std::exp(-t / 0.03f);
        samples[i] = envelope * std::sin(phase);
    }
    NormalizeTo(samples, 0.6f);
    return std::make_shared<const AudioClip>("pop", std::move(samples), kSampleRate);
}

std::shared_ptr<const AudioClip> SynthesizeMusicLoop() {
    constexpr float kLength = 4.0f;
    // Every partial makes whole cycles in the loop (multiples of 1/4 Hz) and the swell is one
    // slow cycle, so the end meets the start without a seam.
    constexpr float kChordHz[] = {130.75f, 164.75f, 196.0f, 246.75f};  // C3 E3 G3 B3
    std::vector<float> samples(static_cast<std::size_t>(SampleCount(kLength)), 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = SecondsAt(static_cast<int>(i));
        const float swell = 0.75f + 0.25f * std::sin(kTwoPi * t / kLength);
        float chord = 0.0f;
        for (const float hz : kChordHz) chord += std::sin(kTwoPi * hz * t);
        samples[i] = swell * chord;
    }
    NormalizeTo(samples, 0.2f);
    return std::make_shared<const AudioClip>("Music", std::move(samples), kSampleRate);
}

void RegisterEffectClips(ClipLibrary& clips) {
    clips.Register(SynthesizeCoin());
    clips.Register(SynthesizePop());
    clips.Register(SynthesizeMusicLoop());
    RegisterFeedbackClips(clips);
}
