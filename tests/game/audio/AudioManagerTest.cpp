#include "game/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "../economy/EconomyTestGame.h"
#include "game/audio/ClipLibrary.h"

namespace {

using economy_test::EconomyTestGame;

int PlayingCount(const AudioManager& audio) {
    return static_cast<int>(
        std::ranges::count_if(audio.sfxSources, [](const AudioSource& s) { return s.IsPlaying(); }));
}

TEST(AudioManagerTest, ABusyChannelIsNeverTakenSoTheThirdPopOfAFrameIsDropped) {
    EconomyTestGame game;
    game.effectChannels = 2;
    game.Start();
    AudioManager& audio = game.Audio();
    for (int i = 0; i < 3; ++i) audio.PlayGlobal("pop", SoundType::Sfx);
    EXPECT_EQ(PlayingCount(audio), 2);
    EXPECT_EQ(audio.CountsOf("pop").requested, 3);
    EXPECT_EQ(audio.CountsOf("pop").started, 2);
    for (const AudioSource& channel : audio.sfxSources) EXPECT_EQ(channel.Clip()->Name(), "pop");
}

TEST(AudioManagerTest, TheFirstFreeChannelInOrderTakesTheNextSound) {
    EconomyTestGame game;
    game.effectChannels = 3;
    game.Start();
    AudioManager& audio = game.Audio();
    audio.PlayGlobal("coin", SoundType::Sfx);
    audio.PlayGlobal("pop", SoundType::Sfx);
    game.Run(0.2f);  // the pop (0.12 s) is over, the coin still rings
    ASSERT_TRUE(audio.sfxSources[0].IsPlaying());
    ASSERT_FALSE(audio.sfxSources[1].IsPlaying());
    audio.PlayGlobal("pop", SoundType::Sfx);
    EXPECT_TRUE(audio.sfxSources[1].IsPlaying());
    EXPECT_FALSE(audio.sfxSources[2].IsPlaying());
    EXPECT_EQ(audio.sfxSources[0].Clip()->Name(), "coin");
}

TEST(AudioManagerTest, NamesWithoutASoundOrAClipPlayNothingAndTouchNoChannel) {
    EconomyTestGame game;
    game.Start();
    AudioManager& audio = game.Audio();
    audio.sounds.audios.push_back({"NoSuchClip", "hum", SoundType::Sfx});
    for (const char* name : {"Pop", "whistle", "hum", ""}) audio.PlayGlobal(name, SoundType::Sfx);
    EXPECT_EQ(PlayingCount(audio), 0);
    for (const AudioSource& channel : audio.sfxSources) EXPECT_EQ(channel.Clip(), nullptr);
    EXPECT_EQ(audio.CountsOf("whistle").requested, 1);
    EXPECT_EQ(audio.CountsOf("whistle").started, 0);
    EXPECT_EQ(audio.CountsOf("never asked").requested, 0);
}

TEST(AudioManagerTest, AMusicRequestStartsTheMusicChannelWithItsOwnClip) {
    EconomyTestGame game;
    game.Start();
    AudioManager& audio = game.Audio();
    ASSERT_TRUE(audio.musicSource);
    EXPECT_FALSE(audio.musicSource->IsPlaying()) << "nothing asks for music by itself";
    audio.PlayGlobal("coin", SoundType::Music);
    EXPECT_TRUE(audio.musicSource->IsPlaying());
    EXPECT_EQ(audio.musicSource->Clip()->Name(), "Music");
    EXPECT_TRUE(audio.musicSource->Loop());
    EXPECT_EQ(PlayingCount(audio), 0) << "no effect channel is used";
}

TEST(AudioManagerTest, TheSoundsListCanBeReplaced) {
    EconomyTestGame game;
    game.Start();
    AudioManager& audio = game.Audio();
    audio.SetSounds(Sounds{{{"coin", "ding", SoundType::Sfx}}});
    audio.PlayGlobal("coin", SoundType::Sfx);
    audio.PlayGlobal("ding", SoundType::Sfx);
    EXPECT_EQ(audio.CountsOf("coin").started, 0);
    EXPECT_EQ(audio.CountsOf("ding").started, 1);
    EXPECT_EQ(audio.Sounds().audios.size(), 1u);
}

}  // namespace
