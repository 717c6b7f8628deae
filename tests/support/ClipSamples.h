#pragma once
#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "engine/audio/AudioClip.h"

// A synthesised clip's samples, and their loudest magnitude: what the tests of the game's own
// sounds measure.
inline const std::vector<float>& SamplesOf(const AudioClip& clip) {
    return std::get<std::vector<float>>(clip.Pcm());
}

inline float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}
