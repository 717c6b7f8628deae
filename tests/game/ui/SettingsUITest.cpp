/*
 * Drives the settings panel through its real buttons in a started game and follows each switch to
 * the audio, the haptics, the label text and the stored preferences. It then stops and starts the
 * game to show that the stored values are applied again.
 */
#include "game/ui/SettingsUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"

namespace {
class SettingsUITest : public GameFixture {
  protected:
    SettingsUI& Settings() { return *Manager().UIManager().settingsUI; }
};
}  // namespace

TEST_F(SettingsUITest, SwitchesMuteAndSilenceAndAreKeptUnderTheirOwnKeys) {
    // An unrelated value, stored first to prove that saving the switches leaves other keys alone.
    Preferences().SetFloat("MoneyAmount", 12.0f);
    ASSERT_TRUE(StartGame());
    EXPECT_FALSE(Settings().gameObject().ActiveSelf());
    EXPECT_FALSE(Settings().soundButton->Click()) << "the panel starts closed";
    ASSERT_TRUE(Settings().openButton->Click());
    ASSERT_TRUE(Settings().soundButton->Click());
    ASSERT_TRUE(Settings().vibrationButton->Click());
    EXPECT_TRUE(Audio().Muted());
    EXPECT_FALSE(haptics.Enabled());
    EXPECT_EQ(Settings().soundLabel->GetText(), "Sound: OFF");
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Preferences().GetInt("SoundOn", -1), 0);
    EXPECT_EQ(Preferences().GetInt("VibrationOn", -1), 0);
    EXPECT_EQ(Preferences().GetFloat("MoneyAmount", 0.0f), 12.0f);
    const int pulses = haptics.PulseCount();
    haptics.Vibrate();
    EXPECT_EQ(haptics.PulseCount(), pulses + 1) << "pulses are still counted";
    ASSERT_TRUE(Settings().closeButton->Click());
    EXPECT_FALSE(Settings().gameObject().ActiveSelf());

    StopGame();
    // Both are switched back by hand, so only the stored preferences can mute and silence them in
    // the second start.
    Audio().SetMuted(false);
    haptics.SetEnabled(true);
    ASSERT_TRUE(StartGame());
    EXPECT_TRUE(Audio().Muted()) << "the choice survives a restart";
    EXPECT_FALSE(haptics.Enabled());
    EXPECT_EQ(Settings().vibrationLabel->GetText(), "Vibration: OFF");
}
