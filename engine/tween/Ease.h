#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Easing curves: progress 0..1 in, eased progress out (Back and Elastic overshoot 0..1).
// The enumerator names double as the names authored in content files.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
};

// Exactly 0 at t <= 0 and exactly 1 at t >= 1 for every curve.
float ApplyEase(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);
