/*
 * Builds the game's UI for several upright screen sizes and checks where the heat gauge, the
 * overheat warning and the balance land. Positions are compared as screen rectangles, with y
 * growing upwards, against fractions of the screen or against each other. Each layout test then
 * presses on those elements through the event system and expects the on-screen joystick to start
 * dragging, so HUD elements must let presses through.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameSettings.h"
#include "game/player/JoystickInput.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/GameUIBuilder.h"
#include "game/ui/InGameUI.h"
#include "game/ui/UIManager.h"

namespace {

struct Screen {
    glm::vec2 size;
};

class GameUILayoutTest : public testing::TestWithParam<Screen> {
  protected:
    GameUILayoutTest() {
        // The size is set before the UI is built, so the rectangles read later belong to the
        // screen under test.
        scene.System<EventSystem>().SetScreenSize(GetParam().size);
        BuildGameUI(scene, manager, settings);
        // The HUD's part of the UI manager's start-up; the balance display needs a running ledger.
        manager.inGameUI->Initialize();
        hud = manager.inGameUI;
    }

    GameSettings settings;
    // The scene must be declared before manager, whose initialiser creates an object in it.
    Scene scene;
    UIManager& manager = scene.CreateObject("GameManager").AddComponent<UIManager>();
    InGameUI* hud = nullptr;
};

// On a phone held upright the gauge spans the top of the screen, clear of the edges, with the
// warning under it; a press anywhere, even on the HUD, starts the joystick.
TEST_P(GameUILayoutTest, HeatGaugeSitsAcrossTheTopAndNothingBlocksTheJoystick) {
    const glm::vec2 screen = GetParam().size;
    const UiRect gauge = hud->warmingCapacityImage->rectTransform().ScreenRect();
    // On a 1080 by 1920 screen the gauge has to lie between 1440 and 1824 in height and be wider
    // than 432.
    EXPECT_GT(gauge.min.y, screen.y * 0.75f);
    EXPECT_LT(gauge.max.y, screen.y * 0.95f);
    EXPECT_GT(gauge.min.x, 0.0f);
    EXPECT_LT(gauge.max.x, screen.x);
    EXPECT_GT(gauge.Size().x, screen.x * 0.4f) << "wide enough to read the heat at a glance";

    // The warning is shown before it is measured and pressed, since a hidden one would prove
    // nothing about blocking the joystick.
    hud->ShowOverheatedIndicator();
    const UiRect warning = hud->overheatedImage->rectTransform().ScreenRect();
    // The warning's top edge lies under the gauge's bottom edge, so the two cannot overlap.
    EXPECT_LT(warning.max.y, gauge.min.y);
    EXPECT_GT(warning.min.y, screen.y * 0.6f);
    EXPECT_GE(hud->overheatedImage->gameObject().GetComponentInChildren<Text>()->FontSize(), 48);

    EventSystem& events = scene.System<EventSystem>();
    FloatingJoystick& joystick = *FindOnScreenJoystick(scene);
    for (const glm::vec2 press : {gauge.Center(), warning.Center(), screen * 0.5f}) {
        events.PointerDown(press);
        EXPECT_TRUE(joystick.IsDragging()) << press.x << ", " << press.y;
        // Releasing after each press means the next one has to start the drag anew, not find it
        // still running from the last.
        events.PointerUp(press);
    }
}

// The balance pill hangs from the top edge above the gauge, its icon and amount inside it, and a
// press on it still starts the joystick.
TEST_P(GameUILayoutTest, BalanceSitsAboveTheGaugeAndNothingBlocksTheJoystick) {
    const glm::vec2 screen = GetParam().size;
    const EconomyUI& balance = *manager.economyUI;
    const UiRect gauge = hud->warmingCapacityImage->rectTransform().ScreenRect();
    const UiRect icon = balance.currenyImages.front()->rectTransform().ScreenRect();
    const UiRect amount = balance.currencyTexts.front()->rectTransform().ScreenRect();
    // The pill is reached as the icon's direct parent. Putting another object between the two
    // would break this lookup or measure the wrong rectangle.
    const UiRect pill = balance.currenyImages.front()
                            ->transform()
                            .Parent()
                            ->gameObject()
                            .GetComponent<Image>()
                            ->rectTransform()
                            .ScreenRect();
    EXPECT_GT(pill.min.y, gauge.max.y);
    EXPECT_LT(pill.max.y, screen.y);
    EXPECT_NEAR(pill.Center().x, screen.x * 0.5f, 1.0f);
    // Icon and amount are each held inside all four edges of the pill, so neither may stick out on
    // a narrow screen.
    for (const UiRect& part : {icon, amount}) {
        EXPECT_GE(part.min.x, pill.min.x);
        EXPECT_LE(part.max.x, pill.max.x);
        EXPECT_GE(part.min.y, pill.min.y);
        EXPECT_LE(part.max.y, pill.max.y);
    }
    // Allows an overlap of less than one pixel where the icon meets the amount.
    EXPECT_LT(icon.max.x, amount.min.x + 1.0f) << "the icon leads, the amount follows";
    EXPECT_GE(balance.currencyTexts.front()->FontSize(), 48);

    EventSystem& events = scene.System<EventSystem>();
    FloatingJoystick& joystick = *FindOnScreenJoystick(scene);
    for (const glm::vec2 press : {pill.Center(), icon.Center(), screen * 0.5f}) {
        events.PointerDown(press);
        EXPECT_TRUE(joystick.IsDragging()) << press.x << ", " << press.y;
        events.PointerUp(press);
    }
}

// The first two share the 9:16 shape at different resolutions; 720 by 1600 is a taller 9:20, which
// catches layouts that fit one shape only.
INSTANTIATE_TEST_SUITE_P(PortraitScreens, GameUILayoutTest,
                         testing::Values(Screen{{540, 960}}, Screen{{1080, 1920}}, Screen{{720, 1600}}));

}  // namespace
