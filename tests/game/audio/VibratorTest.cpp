/*
 * Checks that Vibrator pulses the haptics of the running game, still counts when they are switched
 * off, and does nothing without a game. The rumble callback sees what is really played and
 * PulseCount what was asked for, which tells the two apart.
 */
#include "game/audio/Vibrator.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameManager.h"
#include "tests/game/GameFixture.h"

namespace {

class VibratorTest : public GameFixture {};

TEST_F(VibratorTest, PulsesTheRunningGamesHapticsWithTheMediumImpact) {
    std::vector<Haptics::Pulse> rumbled;
    haptics.SetRumble([&](const Haptics::Pulse& pulse) { rumbled.push_back(pulse); });
    ASSERT_TRUE(StartGame());
    const int before = haptics.PulseCount();
    Vibrator::Vibrate();
    Vibrator::Vibrate();
    EXPECT_EQ(haptics.PulseCount(), before + 2);
    // The callback was set before the game started, so it has also seen any pulse from the start;
    // hence before is part of the expected size.
    ASSERT_EQ(rumbled.size(), static_cast<std::size_t>(before + 2));
    EXPECT_EQ(rumbled.back().strength, Haptics::kMediumImpact.strength);
    EXPECT_EQ(rumbled.back().duration, Haptics::kMediumImpact.duration);
}

TEST_F(VibratorTest, SwitchedOffItIsSilentButStillCounted) {
    int rumbled = 0;
    haptics.SetRumble([&](const Haptics::Pulse&) { ++rumbled; });
    ASSERT_TRUE(StartGame());
    haptics.SetEnabled(false);  // the settings panel's switch, once the game has read it
    const int before = haptics.PulseCount();
    Vibrator::Vibrate();
    EXPECT_EQ(haptics.PulseCount(), before + 1);
    EXPECT_EQ(rumbled, 0);
}

TEST(VibratorWithoutGameTest, WithoutARunningGameThereIsNothingToPulse) {
    // Makes sure that no earlier test has left a game behind, which would void the check below.
    ASSERT_EQ(GameManager::Instance(), nullptr);
    EXPECT_NO_THROW(Vibrator::Vibrate());
}

}  // namespace
