#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioDevice.h"

// The same expectations run on the silent backend and on OpenAL's loopback device, which mixes
// in step with the game clock: the silent one must behave as a real device does.

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRate = 8000;

std::shared_ptr<const AudioClip> Tone(const std::string& name, float seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / kRate));
    return std::make_shared<const AudioClip>(name, std::move(samples), kRate);
}

enum class Backend { Silent, Loopback };

class AudioSourceTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        if (GetParam() == Backend::Loopback && device.IsSilent())
            GTEST_SKIP() << "OpenAL loopback device unavailable: " << (notices.empty() ? "" : notices[0]);
    }
    AudioDevice Open() {
        if (GetParam() == Backend::Silent) return AudioDevice::OpenSilent();
        return AudioDevice::OpenLoopback([this](std::string_view line) { notices.emplace_back(line); });
    }
    void Frames(int count) {
        for (; count > 0; --count) device.Advance(kFrame);
    }
    // Game frames of 1/60 s until at least `seconds` have passed.
    void Run(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame))); }

    std::vector<std::string> notices;
    AudioDevice device = Open();
    AudioSource source = device.CreateSource();
    std::shared_ptr<const AudioClip> pop = Tone("pop", 0.25f);
};
}  // namespace

TEST_P(AudioSourceTest, OneShotPlaysForItsLength) {
    source.SetClip(pop);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Run(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, PitchTwoHalvesThePlayingTime) {
    source.SetClip(pop);
    source.SetPitch(2.0f);
    EXPECT_EQ(source.Pitch(), 2.0f);
    source.Play();
    Run(0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.05f);  // 0.15 s > 0.25 s / 2
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, PitchChangedWhilePlayingCountsFromThatMoment) {
    source.SetClip(pop);
    source.Play();
    Frames(6);  // 0.1 s of the clip at pitch 1, 0.15 s left
    source.SetPitch(3.0f);
    Frames(1);  // 0.05 s of the clip
    EXPECT_TRUE(source.IsPlaying());
    Frames(3);  // 0.15 s more: past the end, though at pitch 1 it would play another 0.1 s
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, LoopPlaysUntilLoopingEndsThenFinishesThePass) {
    source.SetClip(pop);
    source.SetLoop(true);
    source.Play();
    Run(2.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.3f);  // at most one more pass of 0.25 s
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, StopEndsAtOnceAndPlayStartsOver) {
    source.SetClip(pop);
    source.Play();
    Run(0.1f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    Run(0.2f);  // a full length from the new start, not 0.15 s from the old one
    EXPECT_TRUE(source.IsPlaying());
    source.Play();  // restart while playing
    Run(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, NothingPlaysWithoutAClipAndANewClipStopsTheOld) {
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(std::make_shared<const AudioClip>("empty", std::vector<std::int16_t>{}, kRate));
    source.Play();
    Run(kFrame);
    EXPECT_FALSE(source.IsPlaying());

    source.SetClip(pop);
    source.Play();
    source.SetClip(Tone("coin", 0.5f));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Clip()->Name(), "coin");
}

TEST_P(AudioSourceTest, FloatClipsAndMuteKeepTheSameTiming) {
    std::vector<float> samples(kRate / 4, 0.25f);
    source.SetClip(std::make_shared<const AudioClip>("float", std::move(samples), kRate));
    source.SetVolume(0.5f);
    device.SetMuted(true);
    EXPECT_TRUE(device.Muted());
    source.Play();
    Run(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.5f);
}

TEST_P(AudioSourceTest, SourcesAreIndependentAndMayOutliveTheDevice) {
    AudioSource other = device.CreateSource();
    source.SetClip(pop);
    other.SetClip(pop);
    source.Play();
    Run(0.15f);
    other.Play();
    Run(0.15f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());

    AudioSource moved = std::move(other);
    EXPECT_TRUE(moved.IsPlaying());
    device = AudioDevice::OpenSilent();  // the old device goes; its sources still answer
    EXPECT_TRUE(moved.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioSourceTest, ::testing::Values(Backend::Silent, Backend::Loopback),
                         [](const auto& info) {
                             return info.param == Backend::Silent ? "Silent" : "Loopback";
                         });

TEST(AudioClipTest, LengthFollowsSampleCountAndRate) {
    EXPECT_FLOAT_EQ(AudioClip("a", std::vector<std::int16_t>(22050), 44100).Length(), 0.5f);
    EXPECT_FLOAT_EQ(AudioClip("b", std::vector<float>(8000), 16000).Length(), 0.5f);
    EXPECT_THROW(AudioClip("c", std::vector<float>(1), 0), std::invalid_argument);
}
