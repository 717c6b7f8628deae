#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A named mono sound held in memory, as 16-bit or float PCM.
class AudioClip {
  public:
    using Samples = std::variant<std::vector<std::int16_t>, std::vector<float>>;

    // Throws std::invalid_argument for a sample rate that is not positive.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate);
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    std::size_t SampleCount() const;
    // Seconds at pitch 1.
    float Length() const;
    const Samples& Pcm() const { return samples_; }

  private:
    AudioClip(std::string name, Samples samples, int sampleRate);

    std::string name_;
    Samples samples_;
    int sampleRate_;
};
