/*
 * Runs the currency display inside a started game and checks its rolling balance label and the
 * icons that fly from a spawn point to the balance. Rolls are started directly on the display or
 * by earning through the economy, and flights by AnimateEarn; time then moves on in steps the test
 * picks. The flights share a fixed list of floating images: a hidden image is free, a visible one
 * is in flight, and landing hides it again.
 */
#include "game/ui/EconomyUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/EconomyManager.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

// Accepts digits and dots only, so an empty label or one with a K suffix is not plain.
bool IsPlainNumber(const std::string& label) {
    return !label.empty() && label.find_first_not_of("0123456789.") == std::string::npos;
}

class EconomyUITest : public EconomyFixture {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no test touches the display
    // without a game.
    void SetUp() override { ASSERT_TRUE(StartGame()); }
};

TEST_F(EconomyUITest, RollingFrom899To1000GoesThroughFractionsThenTheShortForm) {
    Display().UpdateCurrencyText(CurrencyType::Money, 899.0f, 1000.0f);
    std::vector<std::string> shown;
    GetGame().Frame(0.0f);  // the roll's first update, before any time has passed
    shown.push_back(Label());
    // 1100 frames of 1 ms cover 1.1 s, in steps fine enough to catch labels between whole amounts.
    // A label is stored only when it changes.
    for (int i = 0; i < 1100; ++i) {
        GetGame().Frame(0.001f);
        if (shown.back() != Label()) shown.push_back(Label());
    }
    // The least possible run is 899, one fraction, 0.9K and 1K.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.front(), "899");
    EXPECT_EQ(shown.back(), "1K");
    const auto firstShort = std::ranges::find(shown, "0.9K");
    ASSERT_NE(firstShort, shown.end());
    EXPECT_TRUE(std::all_of(shown.begin(), firstShort, IsPlainNumber)) << "below 900 the amount is plain";
    EXPECT_TRUE(std::any_of(shown.begin() + 1, firstShort, [](const std::string& s) {
        return s.find('.') != std::string::npos;
    })) << "the roll shows fractional values such as 899.5";
    // Leaves out the last entry, which is 1K. Repeats are not stored, so the range holds a single
    // 0.9K; a label such as 0.95K in between would fail.
    EXPECT_TRUE(std::all_of(firstShort, shown.end() - 1, [](const std::string& s) { return s == "0.9K"; }))
        << "every value from 900 up shows 0.9K until 1000";
}

TEST_F(EconomyUITest, OverlappingRollsEndOnTheNewestBalance) {
    Economy().EarnCurrency(CurrencyType::Money, 5.0f);
    // The second amount arrives while the first roll is still under way. The label has to settle
    // on 10, not on the first roll's 5.
    StepSeconds(0.5f);
    Economy().EarnCurrency(CurrencyType::Money, 5.0f);
    StepSeconds(1.1f);
    EXPECT_EQ(Label(), "10");
}

TEST_F(EconomyUITest, InitializeMapsTheLedgersCurrencyToItsLabelAndIcon) {
    EXPECT_EQ(Display().currenyImages.front()->Sprite(), "MoneyIcon");
    EXPECT_EQ(Display()._currencyTypesImages.at(CurrencyType::Money), Display().currenyImages.front());
    EXPECT_EQ(Display()._currencyTypesTexts.at(CurrencyType::Money), Display().currencyTexts.front());
    EXPECT_EQ(VisibleFloatingImages(), 0) << "the floating images wait hidden";
}

TEST_F(EconomyUITest, FlightsAreCappedByTheFloatingImagesAndEachLandingPulses) {
    // Shortening the list makes the cap easy to reach: of five requests three take an image and
    // the other two show nothing.
    Display().floatingImages.resize(3);
    Transform& spawn = SpawnPointAt({500.0f, 700.0f}, {1080, 1920});
    const int pulsesBefore = haptics.PulseCount();

    for (int i = 0; i < 5; ++i) Display().AnimateEarn(CurrencyType::Money, spawn);
    EXPECT_EQ(VisibleFloatingImages(), 3);
    // The checks at 0.9 s and 1.1 s bracket the landing, and the pulses have to come with it, not
    // with the start.
    StepSeconds(0.9f);
    EXPECT_EQ(haptics.PulseCount(), pulsesBefore) << "still flying";
    StepSeconds(0.2f);
    EXPECT_EQ(VisibleFloatingImages(), 0);
    EXPECT_EQ(haptics.PulseCount(), pulsesBefore + 3);

    Display().AnimateEarn(CurrencyType::Money, spawn);
    EXPECT_EQ(VisibleFloatingImages(), 1) << "landed images are free again";
}

TEST_F(EconomyUITest, AFlightReusesItsImageAndAllocatesNothing) {
    Transform& spawn = SpawnPointAt({500.0f, 700.0f}, {1080, 1920});
    Display().AnimateEarn(CurrencyType::Money, spawn);  // warms the tween storage
    StepSeconds(1.1f);
    const std::size_t objects = GetScene().Objects().size();
    // The count is read right before and right after the one call, so frames flown later are not
    // part of the measurement.
    const std::uint64_t before = AllocationCounter::NewCount();
    Display().AnimateEarn(CurrencyType::Money, spawn);
    EXPECT_EQ(AllocationCounter::NewCount() - before, 0u);
    StepSeconds(1.1f);
    EXPECT_EQ(GetScene().Objects().size(), objects);
}

TEST_F(EconomyUITest, AFlightLooksLikeTheIconAndLandsOnIt) {
    Transform& spawn = SpawnPointAt({300.0f, 1500.0f}, {1080, 1920});
    Display().AnimateEarn(CurrencyType::Money, spawn);
    Image& floating = *Display().floatingImages.front();
    const Image& icon = *Display().currenyImages.front();
    EXPECT_EQ(floating.Sprite(), icon.Sprite());
    EXPECT_EQ(floating.rectTransform().Size(), icon.rectTransform().Size());
    // The image is hidden by now but keeps its last position, which is how the landing point can
    // still be read.
    StepSeconds(1.05f);
    EXPECT_FALSE(floating.gameObject().ActiveSelf());
    const glm::vec3 landed = floating.transform().Position();
    const glm::vec3 target = icon.transform().Position();
    EXPECT_NEAR(landed.x, target.x, 0.01f);
    EXPECT_NEAR(landed.y, target.y, 0.01f);
}

// The start is the spawn point's screen position measured from the screen's whole-pixel centre,
// in canvas pixels.
TEST_F(EconomyUITest, AFlightStartsOverTheSpawnPointOnScreen) {
    // For the second row, 740 - 540 = 200 and 660 - 960 = -300. For the last, 541 / 2 and 961 / 2
    // are cut to 270 and 480, so the offset is 0; with 270.5 and 480.5 it would miss by about one
    // canvas unit.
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
        Transform& spawn = SpawnPointAt(c.spawnPixel, c.screen);
        Display().AnimateEarn(CurrencyType::Money, spawn);
        // Read after SpawnPointAt has received this case's screen size. At scale 0.5 an offset of
        // 100 screen pixels becomes 200 canvas pixels.
        const float scale = Display().gameObject().GetComponentInParent<Canvas>()->ScaleFactor();
        const auto flying = std::ranges::find_if(Display().floatingImages,
                                                 [](Image* i) { return i->gameObject().ActiveSelf(); });
        ASSERT_NE(flying, Display().floatingImages.end());
        // No frame has run since AnimateEarn, so this is still the starting position.
        const glm::vec2 start = (*flying)->rectTransform().AnchoredPosition();
        EXPECT_NEAR(start.x, c.offsetPixels.x / scale, 0.05f) << c.screen.x;
        EXPECT_NEAR(start.y, c.offsetPixels.y / scale, 0.05f) << c.screen.x;
        StepSeconds(1.1f);  // lands, freeing the image
    }
}

}  // namespace
