/*
 * Holds samples of either format in one variant; both public constructors delegate to the private
 * one, which checks the rate.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

AudioClip::AudioClip(std::string name, Samples samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
    // The message uses name_ because the parameter has been moved from.
    if (sampleRate_ <= 0)
        throw std::invalid_argument("audio clip \"" + name_ + "\": sample rate " +
                                    std::to_string(sampleRate) + " is not positive");
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : AudioClip(std::move(name), Samples(std::move(samples)), sampleRate) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : AudioClip(std::move(name), Samples(std::move(samples)), sampleRate) {}

std::size_t AudioClip::SampleCount() const {
    return std::visit([](const auto& samples) { return samples.size(); }, samples_);
}

float AudioClip::Length() const {
    // Divides in double so long clips keep their precision; 22050 samples at 44100 give 0.5
    // seconds.
    return static_cast<float>(static_cast<double>(SampleCount()) / sampleRate_);
}
