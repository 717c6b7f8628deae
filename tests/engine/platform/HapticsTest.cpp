/*
 * Checks that Haptics counts each Vibrate call, with or without a hook and even when disabled,
 * while the rumble hook receives a pulse only when set and enabled.
 */
#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

TEST(HapticsTest, CountsEveryPulseAndPlaysOnlyWhenEnabled) {
    Haptics haptics;
    std::vector<Haptics::Pulse> played;
    haptics.Vibrate();  // no rumble hook (headless): counted all the same
    haptics.SetRumble([&](const Haptics::Pulse& pulse) { played.push_back(pulse); });
    haptics.Vibrate();
    haptics.SetEnabled(false);
    haptics.Vibrate();

    EXPECT_EQ(haptics.PulseCount(), 3);
    // Only the second of the three calls reaches the hook.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].strength, Haptics::kMediumImpact.strength);
    EXPECT_EQ(played[0].duration, Haptics::kMediumImpact.duration);
}
