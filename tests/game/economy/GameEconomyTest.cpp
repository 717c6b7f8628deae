#include <gtest/gtest.h>

#include "../../engine/platform/ScratchFolder.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ClipLibrary.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/economy/EconomyManager.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/UIManager.h"

namespace {

// The shipped content, started headless: the ledger, its display and the audio are wired.
struct GameEconomyTest : ::testing::Test {
    platform_test::ScratchFolder scratch;
    PreferenceStore preferences{scratch.Path() / "data.prefs.json", {}};
    AnalyticsClient analytics{scratch.Path() / "data.events.jsonl", {}};
    Haptics haptics;
    AudioDevice audio = AudioDevice::OpenSilent();
    std::unique_ptr<Game> game;

    void SetUp() override {
        GameOptions options;
        options.dataFolder = scratch.Path() / "data";
        GameLoad load = Game::Create(options, {preferences, analytics, haptics, audio});
        ASSERT_TRUE(load.faults.empty()) << load.faults.front().message;
        game = std::move(load.game);
        game->Start();
    }
};

TEST_F(GameEconomyTest, AFreshInstallShowsZeroAfterTheFirstFrame) {
    GameManager& manager = game->Manager();
    EXPECT_EQ(manager.EconomyManager().CurrencyAmounts.at(CurrencyType::Money), 0.0f);
    game->Frame(1.0f / 60.0f);
    const EconomyUI& display = *manager.UIManager().economyUI;
    EXPECT_EQ(display.currencyTexts.front()->GetText(), "0");
    EXPECT_EQ(display.currenyImages.front()->Sprite(), "MoneyIcon");
}

TEST_F(GameEconomyTest, EverySoundTheSettingsNameHasAClip) {
    const AudioManager& sounds = game->Manager().AudioManager();
    const ClipLibrary& clips = game->GetScene().System<ClipLibrary>();
    ASSERT_FALSE(sounds.Sounds().audios.empty());
    for (const Audio& entry : sounds.Sounds().audios)
        EXPECT_NE(clips.Find(entry.clip), nullptr) << entry.clip;
    EXPECT_FALSE(sounds.sfxSources.empty());
}

}  // namespace
