/*
 * Checks how sounds asked for by name find their clips and are spread over the effect channels,
 * and that music has a channel of its own. Each test runs in a freshly started game and reads the
 * channels directly. The counts tell requests from starts, so a request that finds no free channel
 * or no clip still leaves a trace.
 */
#include "game/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/economy/EconomyFixture.h"

namespace {

int PlayingCount(const AudioManager& audio) {
    return static_cast<int>(
        std::ranges::count_if(audio.sfxSources, [](const AudioSource& s) { return s.IsPlaying(); }));
}

class AudioManagerTest : public EconomyFixture {
  protected:
    void SetUp() override { ASSERT_TRUE(StartGame()); }
    // Keeps the first `count` effect channels.
    void KeepChannels(std::size_t count) {
        // Channels are erased from the end, so count must not exceed the number the game made.
        Audio().sfxSources.erase(Audio().sfxSources.begin() + static_cast<std::ptrdiff_t>(count),
                                 Audio().sfxSources.end());
    }
};

TEST_F(AudioManagerTest, ABusyChannelIsNeverTakenSoTheThirdPopOfAFrameIsDropped) {
    KeepChannels(2);
    // No frame passes between the three requests, so no pop can end and free its channel.
    for (int i = 0; i < 3; ++i) Audio().PlayGlobal("pop", SoundType::Sfx);
    EXPECT_EQ(PlayingCount(Audio()), 2);
    EXPECT_EQ(Audio().CountsOf("pop").requested, 3);
    EXPECT_EQ(Audio().CountsOf("pop").started, 2);
    for (const AudioSource& channel : Audio().sfxSources) EXPECT_EQ(channel.Clip()->Name(), "pop");
}

TEST_F(AudioManagerTest, TheFirstFreeChannelInOrderTakesTheNextSound) {
    KeepChannels(3);
    Audio().PlayGlobal("coin", SoundType::Sfx);
    Audio().PlayGlobal("pop", SoundType::Sfx);
    StepSeconds(0.2f);  // the pop (0.12 s) is over, the coin still rings
    ASSERT_TRUE(Audio().sfxSources[0].IsPlaying());
    ASSERT_FALSE(Audio().sfxSources[1].IsPlaying());
    // Channel 0 is busy while 1 and 2 are free, so this request shows that the search goes in
    // order.
    Audio().PlayGlobal("pop", SoundType::Sfx);
    EXPECT_TRUE(Audio().sfxSources[1].IsPlaying());
    EXPECT_FALSE(Audio().sfxSources[2].IsPlaying());
    EXPECT_EQ(Audio().sfxSources[0].Clip()->Name(), "coin");
}

TEST_F(AudioManagerTest, NamesWithoutASoundOrAClipPlayNothingAndTouchNoChannel) {
    // A sound that is listed under hum but whose clip does not exist: the name is found, and the
    // request fails only at the clip.
    Audio().sounds.audios.push_back({"NoSuchClip", "hum", SoundType::Sfx});
    // Pop shows that case counts, since pop itself would play.
    for (const char* name : {"Pop", "whistle", "hum", ""}) Audio().PlayGlobal(name, SoundType::Sfx);
    EXPECT_EQ(PlayingCount(Audio()), 0);
    for (const AudioSource& channel : Audio().sfxSources) EXPECT_EQ(channel.Clip(), nullptr);
    EXPECT_EQ(Audio().CountsOf("whistle").requested, 1);
    EXPECT_EQ(Audio().CountsOf("whistle").started, 0);
    EXPECT_EQ(Audio().CountsOf("never asked").requested, 0);
}

TEST_F(AudioManagerTest, AMusicRequestStartsTheMusicChannelWithItsOwnClip) {
    ASSERT_TRUE(Audio().musicSource);
    EXPECT_FALSE(Audio().musicSource->IsPlaying()) << "nothing asks for music by itself";
    // The type decides, not the name: coin is an effect, yet asking for it as music starts the
    // music clip.
    Audio().PlayGlobal("coin", SoundType::Music);
    EXPECT_TRUE(Audio().musicSource->IsPlaying());
    EXPECT_EQ(Audio().musicSource->Clip()->Name(), "Music");
    EXPECT_TRUE(Audio().musicSource->Loop());
    EXPECT_EQ(PlayingCount(Audio()), 0) << "no effect channel is used";
}

TEST_F(AudioManagerTest, TheSoundsListCanBeReplaced) {
    // The new entry offers the clip coin under the name ding. The clip still exists, but coin is
    // no longer a sound that can be asked for.
    Audio().SetSounds(Sounds{{{"coin", "ding", SoundType::Sfx}}});
    Audio().PlayGlobal("coin", SoundType::Sfx);
    Audio().PlayGlobal("ding", SoundType::Sfx);
    EXPECT_EQ(Audio().CountsOf("coin").started, 0);
    EXPECT_EQ(Audio().CountsOf("ding").started, 1);
    EXPECT_EQ(Audio().Sounds().audios.size(), 1u);
}

}  // namespace
