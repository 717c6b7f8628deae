/*
 * Starts the game on its shipped content and checks that the balance display has its text and icon
 * and that the listed sounds can be played.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ClipLibrary.h"
#include "game/ui/EconomyUI.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

class GameEconomyTest : public EconomyFixture {};

TEST_F(GameEconomyTest, TheShippedContentWiresTheBalanceAndEverySound) {
    options.townFile.clear();  // the shipped town
    ASSERT_TRUE(StartGame());
    Step();
    EXPECT_EQ(Label(), "0");
    EXPECT_EQ(Display().currenyImages.front()->Sprite(), "MoneyIcon");
    const ClipLibrary& clips = GetScene().System<ClipLibrary>();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(Audio().Sounds().audios.empty());
    for (const ::Audio& entry : Audio().Sounds().audios)
        EXPECT_NE(clips.Find(entry.clip), nullptr) << entry.clip;
    EXPECT_FALSE(Audio().sfxSources.empty());
}

}  // namespace
