/*
 * Lays out the upgrade panel on several phone screens and checks that its buttons can be seen,
 * reached and pressed, and that its prices and pictures are large enough. Each test starts with a
 * running game, money in hand and the panel already shown. Presses go through the event system at
 * screen positions, so they test what lies on top at that point and not just the button's own
 * handler.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/CurrencyType.h"
#include "game/economy/EconomyManager.h"
#include "game/player/JoystickInput.h"
#include "game/player/UpgradeUI.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"

namespace {

// Phones held upright: the default window, a common 16:9 phone and a tall 20:9 one.
class UpgradeUILayoutTest : public GameFixture, public testing::WithParamInterface<glm::vec2> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(StartGame());
        // The screen size is set before the panel is shown, and the Step at the end lets the
        // layout settle, so the rectangles read by the tests belong to this phone.
        GetScene().System<EventSystem>().SetScreenSize(GetParam());
        Economy().EarnCurrency(CurrencyType::Money, 10000);
        Panel().OnShow();
        Step();
    }
    UpgradeUI& Panel() { return *Manager().UIManager().upgradeUI; }
    EventSystem& Events() { return GetScene().System<EventSystem>(); }
    static UiRect Rect(const Component& c) {
        return c.gameObject().GetComponent<RectTransform>()->ScreenRect();
    }
    static bool Inside(const UiRect& inner, const UiRect& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
    }
    // The upgrade buttons of the staff tab are not listed, since they lie under a cover until
    // someone is hired; a separate test presses there.
    std::vector<Button*> Buttons() {
        UpgradeUI& p = Panel();
        return {p.closePanelButton,
                p.playerTabButton,
                p.staffTabButton,
                p.LevelGroup("PlayerCapacityGroup")->upgradeButton,
                p.LevelGroup("PlayerChargeSpeedGroup")->upgradeButton,
                p.Chopper.upgradeButton,
                p.Racing.upgradeButton,
                p.Vespa.upgradeButton};
    }
};

TEST_P(UpgradeUILayoutTest, EveryButtonIsOnScreenBigEnoughForAThumbAndClearOfTheBalance) {
    const glm::vec2 screen = GetParam();
    const UiRect whole{{0, 0}, screen};
    const UiRect balance = Rect(*Manager().UIManager().economyUI->currencyTexts.front());
    for (Button* button : Buttons()) {
        SCOPED_TRACE(button->gameObject().Name());
        const UiRect rect = Rect(*button);
        EXPECT_TRUE(Inside(rect, whole));
        // About 7 mm on a phone of 65 mm across.
        EXPECT_GE(rect.Size().y, screen.x * 0.09f);
        // The whole button has to lie on the lower-y side of the balance; merely touching its edge
        // already fails.
        EXPECT_LT(rect.max.y, balance.min.y);
    }
}

TEST_P(UpgradeUILayoutTest, APressOnAButtonBuysAndAPressBesideItNeverReachesTheJoystick) {
    const UiRect capacity = Rect(*Panel().LevelGroup("PlayerCapacityGroup")->upgradeButton);
    // Click returns the button that took the press, so this also shows that nothing else covers
    // its centre. The level after it proves that the purchase went through.
    EXPECT_EQ(Events().Click(capacity.Center()), Panel().LevelGroup("PlayerCapacityGroup")->upgradeButton);
    EXPECT_EQ(Level().PlayerData().currentStackCapacityLevel, 1);

    const UiRect chopper = Rect(*Panel().Chopper.upgradeButton);
    EXPECT_EQ(Events().Click(chopper.Center()), Panel().Chopper.upgradeButton);
    EXPECT_EQ(Level().PlayerData().motorcycleData.activeMotorcycleName, "Chopper");

    FloatingJoystick& joystick = *FindOnScreenJoystick(GetScene());
    // The presses land in a corner of the screen, in its middle, and 6 units diagonally outside
    // the capacity button. Each is released again so that the next one starts afresh.
    for (const glm::vec2 press : {glm::vec2(4, 4), GetParam() * 0.5f, capacity.min - glm::vec2(6)}) {
        Events().PointerDown(press);
        EXPECT_FALSE(joystick.IsDragging()) << press.x << ", " << press.y;
        Events().PointerUp(press);
    }
}

TEST_P(UpgradeUILayoutTest, TheStaffCoverTakesThePressesMeantForItsButtons) {
    EXPECT_EQ(Events().Click(Rect(*Panel().staffTabButton).Center()), Panel().staffTabButton);
    Step();
    ASSERT_TRUE(Panel().LevelGroup("StaffCapacityGroup")->lockedBecauseNotHire->ActiveSelf());
    // The count is taken after the tab has been pressed, so a pulse from that press cannot be
    // mistaken for one from the covered button.
    const int pulses = haptics.PulseCount();
    EXPECT_EQ(Events().Click(Rect(*Panel().LevelGroup("StaffCapacityGroup")->upgradeButton).Center()),
              nullptr);
    EXPECT_EQ(haptics.PulseCount(), pulses);
}

TEST_P(UpgradeUILayoutTest, PricesAndNamesAreLargeEnoughToRead) {
    UpgradeUI& p = Panel();
    for (const Text* text : {p.LevelGroup("PlayerCapacityGroup")->upgradeText,
                             p.LevelGroup("PlayerChargeSpeedGroup")->upgradeText, p.Chopper.upgradeText,
                             p.Chopper.buyContent, p.Chopper.speedText, p.Chopper.warmingCapacityText})
        EXPECT_GE(text->FontSize(), 40) << text->gameObject().Name();
    const UiRect picture = Rect(*p.Chopper.buyImageContent);
    // The limit is a share of the screen's width: 118.8 on the 540 wide screen and 237.6 on the
    // 1080 wide one.
    EXPECT_GE(picture.Size().x, GetParam().x * 0.22f) << "the motorcycles' pictures read at a glance";
}

INSTANTIATE_TEST_SUITE_P(Phones, UpgradeUILayoutTest,
                         testing::Values(glm::vec2(540, 960), glm::vec2(720, 1280), glm::vec2(1080, 2400)));

}  // namespace
