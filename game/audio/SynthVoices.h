#pragma once
#include <vector>

// Building blocks of the game's synthesised effects (mono, 22050 Hz), each adding into a
// buffer of samples so that voices layer. Deterministic: the noise has a fixed seed.
namespace synth {

inline constexpr int kSampleRate = 22050;

int SampleCount(float seconds);
float SecondsAt(int sample);
// A silent buffer of `seconds`.
std::vector<float> Silence(float seconds);

// A struck note: a linear attack so it does not click, then an exponential ring-out. The
// octave partial gives the metallic brightness a coin needs.
struct Bell {
    float start = 0.0f;  // seconds into the buffer
    float hz = 440.0f;
    float decay = 0.1f;  // seconds for the ring to fall to 1/e
    float gain = 1.0f;
};
void AddBell(std::vector<float>& samples, const Bell& bell);

// A tone whose pitch slides from `fromHz` to `toHz` over `length` seconds, softly in and out.
struct Glide {
    float start = 0.0f;
    float length = 0.1f;
    float fromHz = 440.0f;
    float toHz = 880.0f;
    float gain = 1.0f;
};
void AddGlide(std::vector<float>& samples, const Glide& glide);

// A breath of noise, darkened by `smoothing` (0 bright .. 1 dull), ringing out over `decay`.
struct Hiss {
    float start = 0.0f;
    float decay = 0.1f;
    float smoothing = 0.5f;
    float gain = 1.0f;
};
void AddHiss(std::vector<float>& samples, const Hiss& hiss);

// Scales the buffer so its loudest sample is `peak`.
void NormalizeTo(std::vector<float>& samples, float peak);

}  // namespace synth
