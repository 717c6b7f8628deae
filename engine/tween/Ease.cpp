/*
 * Maps linear progress to eased progress and looks curves up by their authored names. Ends are
 * settled before a curve is chosen, so the formulas need only hold strictly between 0 and 1. Many
 * Out curves are the matching In curve run backwards, and many InOut curves join two half-size
 * copies of an In curve.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // the usual ~10% overshoot
// InOut halves its curve's height, so the dip must be twice as deep: this constant dips to about
// 0.2, which halves to the same 10%.
constexpr float kBackInOut = kBack * 1.525f;
// Multiplied by 10t in the sine, so one full wave spans 0.3 of the progress.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // n equals d squared, so this parabola reaches exactly 1 at t = 1/d, about 0.364. The rest
    // heights make the later pieces meet at 1 too: at t = 2/d, 0.25 + 0.75 and 0.0625 + 0.9375.
    if (t < 1.0f / d) return n * t * t;
    // Three smaller bounces, each a parabola centred on its own midpoint.
    const auto bounce = [&](float centre, float rest) {
        const float s = t - centre / d;
        return n * s * s + rest;
    };
    if (t < 2.0f / d) return bounce(1.5f, 0.75f);
    if (t < 2.5f / d) return bounce(2.25f, 0.9375f);
    return bounce(2.625f, 0.984375f);
}

float InOut(float t, float (*in)(float)) {
    // The second half is the first turned by 180 degrees. With InQuad, 0.25 gives 0.125 and 0.75
    // gives 0.875, and both halves meet at 0.5.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InExpo(float t) {
    // Gives 2^-10, about 0.001, at t = 0; the early return in ApplyEase supplies the exact 0.
    return std::exp2(10.0f * t - 10.0f);
}

// A new curve needs a row here to be found by name, with the array size raised to match.
constexpr std::array<std::pair<std::string_view, Ease>, 23> kNames{{
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},       {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},     {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart}, {"InExpo", Ease::InExpo},       {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},   {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic},
    {"InBounce", Ease::InBounce},     {"OutBounce", Ease::OutBounce},
}};

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Remaining progress, for the mirrored curves: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return 1.0f - InQuad(u);
        case Ease::InOutQuad:
            return InOut(t, InQuad);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return 1.0f - InCubic(u);
        case Ease::InOutCubic:
            return InOut(t, InCubic);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return 1.0f - InQuart(u);
        case Ease::InOutQuart:
            return InOut(t, InQuart);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1.0f - InExpo(u);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack:
            return 1.0f - u * u * ((kBack + 1.0f) * u - kBack);
        case Ease::InOutBack:
            return InOut(t, [](float s) { return s * s * ((kBackInOut + 1.0f) * s - kBackInOut); });
        case Ease::InElastic:
            // The phase offset puts the sine at -1 when t reaches 1, so the curve arrives at 1
            // without a jump; OutElastic starts from 0 the same way.
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(u);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    // Reached only by a value that matches no enumerator, which is then treated as linear.
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    // The match is exact, including case; an unknown name gives nullopt rather than a default
    // curve.
    for (const auto& [text, ease] : kNames)
        if (text == name) return ease;
    return std::nullopt;
}
