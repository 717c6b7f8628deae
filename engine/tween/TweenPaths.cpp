#include "engine/tween/TweenPaths.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"

namespace tweenpath {
namespace {

// Offset at the end of swing i of n (0 at the start and at the end).
float SwingPeak(int i, int segments, float elasticity) {
    if (i <= 0 || i >= segments) return 0.0f;
    const float amplitude = static_cast<float>(segments - i) / static_cast<float>(segments - 1);
    return i % 2 == 1 ? amplitude : -amplitude * elasticity;
}

}  // namespace

float JumpHeight(float t, int jumps) {
    const int hops = std::max(jumps, 1);
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(hops);
    const float hop = std::floor(along);
    if (hop >= static_cast<float>(hops)) return 0.0f;
    const float u = along - hop;
    return 4.0f * u * (1.0f - u);
}

int PunchSegments(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

float PunchWave(float t, int segments, float elasticity) {
    const int n = std::max(segments, 2);
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n);
    const int swing = std::min(static_cast<int>(along), n - 1);
    const float u = along - static_cast<float>(swing);
    const float e = std::clamp(elasticity, 0.0f, 1.0f);
    const float from = SwingPeak(swing, n, e);
    const float to = SwingPeak(swing + 1, n, e);
    // The first swing leaves fast, like a hit; the rest turn smoothly at each peak.
    const float shape = swing == 0 ? ApplyEase(Ease::OutQuad, u) : ApplyEase(Ease::InOutSine, u);
    return from + (to - from) * shape;
}

}  // namespace tweenpath
