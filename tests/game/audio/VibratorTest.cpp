#include "game/audio/Vibrator.h"

#include <gtest/gtest.h>

#include "../economy/EconomyTestGame.h"

namespace {

using economy_test::EconomyTestGame;

TEST(VibratorTest, PulsesTheRunningGamesHapticsWithTheMediumImpact) {
    EconomyTestGame game;
    std::vector<Haptics::Pulse> rumbled;
    game.haptics.SetRumble([&](const Haptics::Pulse& pulse) { rumbled.push_back(pulse); });
    game.Start();
    Vibrator::Vibrate();
    Vibrator::Vibrate();
    EXPECT_EQ(game.haptics.PulseCount(), 2);
    ASSERT_EQ(rumbled.size(), 2u);
    EXPECT_EQ(rumbled.front().strength, Haptics::kMediumImpact.strength);
    EXPECT_EQ(rumbled.front().duration, Haptics::kMediumImpact.duration);
}

TEST(VibratorTest, SwitchedOffItIsSilentButStillCounted) {
    EconomyTestGame game;
    int rumbled = 0;
    game.haptics.SetRumble([&](const Haptics::Pulse&) { ++rumbled; });
    game.haptics.SetEnabled(false);
    game.Start();
    Vibrator::Vibrate();
    EXPECT_EQ(game.haptics.PulseCount(), 1);
    EXPECT_EQ(rumbled, 0);
}

TEST(VibratorTest, WithoutARunningGameThereIsNothingToPulse) {
    ASSERT_EQ(GameManager::Instance(), nullptr);
    EXPECT_NO_THROW(Vibrator::Vibrate());
}

}  // namespace
