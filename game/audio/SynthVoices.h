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
void AddBell(std::vector<float>& samples, float startSeconds, float hz, float decaySeconds, float gain);
// A tone whose pitch slides from `fromHz` to `toHz` over `seconds`, softly in and out.
void AddGlide(std::vector<float>& samples, float startSeconds, float seconds, float fromHz, float toHz,
              float gain);
// A breath of noise, darkened by `smoothing` (0 bright .. 1 dull), ringing out over `decaySeconds`.
void AddHiss(std::vector<float>& samples, float startSeconds, float decaySeconds, float smoothing,
             float gain);
// Scales the buffer so its loudest sample is `peak`.
void NormalizeTo(std::vector<float>& samples, float peak);

}  // namespace synth
