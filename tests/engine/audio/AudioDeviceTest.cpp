/*
 * These tests open audio devices in different ways and check that sources keep time on each. The
 * first two need no sound hardware: a device that cannot be opened falls back to silence, and a
 * silent one is asked for directly. There the clock moves only through Advance. The last test
 * plays on OpenAL's null output, where real time passes and the test has to wait.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace {
// Builds a mono-rate clip of zero samples at 8000 Hz, so 0.1 s becomes 800 samples.
std::shared_ptr<const AudioClip> Silence(float seconds) {
    return std::make_shared<const AudioClip>(
        "silence", std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 8000)), 8000);
}
}  // namespace

TEST(AudioDeviceTest, AMissingDeviceFallsBackToSilenceWithOneNotice) {
    // Declared before the device, because the callback holds a reference to it and locals are
    // destroyed in reverse order.
    std::vector<std::string> notices;
    AudioDevice device = AudioDevice::Open("Pizza Rider test: no such device",
                                           [&](std::string_view line) { notices.emplace_back(line); });
    EXPECT_TRUE(device.IsSilent());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("no such device"), std::string::npos) << notices[0];

    // Still a working device: the game cannot tell.
    AudioSource source = device.CreateSource();
    source.SetClip(Silence(0.1f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Just past the clip's 0.1 s, so one step ends it.
    device.Advance(0.11f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(notices.size(), 1u);
}

TEST(AudioDeviceTest, SilentNeverTouchesOpenAl) {
    AudioDevice device = AudioDevice::OpenSilent();
    EXPECT_TRUE(device.IsSilent());
    device.SetMuted(true);
    EXPECT_TRUE(device.Muted());
}

// Real time on OpenAL's null output: registered by tests/audio_null_driver.cmake with
// ALSOFT_DRIVERS=null (the library reads it once, at its first call, so it cannot be set here).
TEST(AudioNullDriverTest, DefaultDevicePlaysInRealTime) {
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    // The null check comes first, since a string_view must not be built from a null pointer.
    if (!drivers || std::string_view(drivers) != "null") GTEST_SKIP() << "needs ALSOFT_DRIVERS=null";
    std::vector<std::string> notices;
    AudioDevice device = AudioDevice::OpenDefault([&](std::string_view line) { notices.emplace_back(line); });
    ASSERT_FALSE(device.IsSilent()) << (notices.empty() ? "" : notices[0]);

    AudioSource source = device.CreateSource();
    source.SetClip(Silence(0.1f));
    source.SetPitch(2.0f);
    // Taken before Play, so the measured time includes the whole playback.
    const auto start = std::chrono::steady_clock::now();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // The two-second limit turns a source that never finishes into a failed check, not a hanging
    // test.
    while (source.IsPlaying() && std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const double played = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_GT(played, 0.04);  // 0.05 s at pitch 2, give or take a mixing period
    EXPECT_TRUE(notices.empty());
}
