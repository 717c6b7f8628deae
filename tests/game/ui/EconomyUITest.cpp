#include "game/ui/EconomyUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../economy/EconomyTestGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using economy_test::EconomyTestGame;

int VisibleCount(const std::vector<Image*>& images) {
    return static_cast<int>(
        std::ranges::count_if(images, [](Image* i) { return i->gameObject().ActiveSelf(); }));
}

bool IsPlainNumber(const std::string& label) {
    return !label.empty() && label.find_first_not_of("0123456789.") == std::string::npos;
}

TEST(EconomyUITest, RollingFrom899To1000GoesThroughFractionsThenTheShortForm) {
    EconomyTestGame game;
    game.Start();
    game.Run(0.1f);
    game.display->UpdateCurrencyText(CurrencyType::Money, 899.0f, 1000.0f);
    std::vector<std::string> shown;
    game.Step(0.0f);  // the roll's first update, before any time has passed
    shown.push_back(game.Label());
    for (int i = 0; i < 1100; ++i) {
        game.Step(0.001f);
        if (shown.back() != game.Label()) shown.push_back(game.Label());
    }
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.front(), "899");
    EXPECT_EQ(shown.back(), "1K");
    const auto firstShort = std::ranges::find(shown, "0.9K");
    ASSERT_NE(firstShort, shown.end());
    EXPECT_TRUE(std::all_of(shown.begin(), firstShort, IsPlainNumber)) << "below 900 the amount is plain";
    EXPECT_TRUE(std::any_of(shown.begin() + 1, firstShort, [](const std::string& s) {
        return s.find('.') != std::string::npos;
    })) << "the roll shows fractional values such as 899.5";
    EXPECT_TRUE(std::all_of(firstShort, shown.end() - 1, [](const std::string& s) { return s == "0.9K"; }))
        << "every value from 900 up shows 0.9K until 1000";
}

TEST(EconomyUITest, OverlappingRollsEndOnTheNewestBalance) {
    EconomyTestGame game;
    game.Start();
    game.Economy().EarnCurrency(CurrencyType::Money, 5.0f);
    game.Run(0.5f);
    game.Economy().EarnCurrency(CurrencyType::Money, 5.0f);
    game.Run(1.1f);
    EXPECT_EQ(game.Label(), "10");
}

TEST(EconomyUITest, InitializeGivesTheIconTheCurrencySprite) {
    EconomyTestGame game;
    game.Start();
    EXPECT_EQ(game.display->currenyImages.front()->Sprite(), "MoneyIcon");
    EXPECT_EQ(game.display->_currencyTypesImages.at(CurrencyType::Money),
              game.display->currenyImages.front());
    EXPECT_EQ(game.display->_currencyTypesTexts.at(CurrencyType::Money), game.display->currencyTexts.front());
}

TEST(EconomyUITest, FlightsAreCappedByTheFloatingImagesAndEachLandingPulses) {
    EconomyTestGame game;
    game.floatingImages = 3;
    game.Start();
    GameObject& pickUp = game.scene.CreateObject("Money");
    pickUp.transform().SetPosition({0.0f, 0.0f, 10.0f});
    const int pulsesBefore = game.haptics.PulseCount();

    for (int i = 0; i < 5; ++i) game.display->AnimateEarn(CurrencyType::Money, pickUp.transform());
    EXPECT_EQ(VisibleCount(game.display->floatingImages), 3);
    game.Run(0.9f);
    EXPECT_EQ(game.haptics.PulseCount(), pulsesBefore) << "still flying";
    game.Run(0.2f);
    EXPECT_EQ(VisibleCount(game.display->floatingImages), 0);
    EXPECT_EQ(game.haptics.PulseCount(), pulsesBefore + 3);

    game.display->AnimateEarn(CurrencyType::Money, pickUp.transform());
    EXPECT_EQ(VisibleCount(game.display->floatingImages), 1) << "landed images are free again";
}

TEST(EconomyUITest, AFlightLooksLikeTheIconAndLandsOnIt) {
    EconomyTestGame game;
    game.Start();
    GameObject& pickUp = game.scene.CreateObject("Money");
    pickUp.transform().SetPosition({2.0f, -1.0f, 10.0f});
    game.display->AnimateEarn(CurrencyType::Money, pickUp.transform());
    Image& floating = *game.display->floatingImages.front();
    const Image& icon = *game.display->currenyImages.front();
    EXPECT_EQ(floating.Sprite(), icon.Sprite());
    EXPECT_EQ(floating.rectTransform().Size(), icon.rectTransform().Size());
    game.Run(1.05f);
    EXPECT_FALSE(floating.gameObject().ActiveSelf());
    const glm::vec3 landed = floating.transform().Position();
    const glm::vec3 target = icon.transform().Position();
    EXPECT_NEAR(landed.x, target.x, 0.01f);
    EXPECT_NEAR(landed.y, target.y, 0.01f);
}

// The start is the spawn point's screen position measured from the screen's whole-pixel centre,
// in canvas pixels.
TEST(EconomyUITest, AFlightStartsOverTheSpawnPointOnScreen) {
    const struct {
        glm::ivec2 screen;
        glm::vec2 spawnPixel;
        glm::vec2 offsetPixels;  // from the centre
    } cases[] = {
        {{1080, 1920}, {540.0f, 960.0f}, {0.0f, 0.0f}},  // the centre
        {{1080, 1920}, {740.0f, 660.0f}, {200.0f, -300.0f}},
        {{540, 960}, {370.0f, 480.0f}, {100.0f, 0.0f}},  // canvas at scale 0.5
        {{541, 961}, {270.0f, 480.0f}, {0.0f, 0.0f}},    // halves of odd sizes are whole pixels
    };
    for (const auto& c : cases) {
        EconomyTestGame game;
        game.Start();
        game.scene.System<EventSystem>().SetScreenSize(glm::vec2(c.screen));
        game.camera->SetPixelSize(c.screen.x, c.screen.y);
        game.Step();
        GameObject& pickUp = game.scene.CreateObject("Money");
        pickUp.transform().SetPosition(game.camera->ScreenToWorldPoint({c.spawnPixel, 12.0f}));
        game.display->AnimateEarn(CurrencyType::Money, pickUp.transform());
        const float scale = game.display->gameObject().GetComponentInParent<Canvas>()->ScaleFactor();
        const glm::vec2 start = game.display->floatingImages.front()->rectTransform().AnchoredPosition();
        EXPECT_NEAR(start.x, c.offsetPixels.x / scale, 0.05f) << c.screen.x;
        EXPECT_NEAR(start.y, c.offsetPixels.y / scale, 0.05f) << c.screen.x;
    }
}

}  // namespace
