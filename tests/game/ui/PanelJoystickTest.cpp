/*
 * Runs one scenario over a table of four panels, each reached through callbacks that open it, find
 * its card and close it again. For each panel the test starts a drag, opens the panel under it,
 * tries new presses on and beside the card, then closes it and presses once more. Pointer events
 * go through the scene's EventSystem, and the result is read from the on-screen joystick. All
 * panels share one started game, so each round has to end with the panel closed and the pointer
 * released.
 */
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/player/JoystickInput.h"
#include "game/player/UpgradeUI.h"
#include "game/staff/HireUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"

namespace {

struct PanelCase {
    const char* name;
    std::function<void(UIManager&)> open;
    // Looked up only when called, since the table is built before a game exists; the explicit
    // reference return type in the lambdas keeps them from returning a GameObject by value.
    std::function<GameObject&(UIManager&)> card;
    std::function<void(UIManager&)> close;
};

const PanelCase kPanels[] = {
    {"shop hire", [](UIManager& ui) { ui.pizzaShopHireUI->Show(); },
     [](UIManager& ui) -> GameObject& {
         return ui.pizzaShopHireUI->baseUI->transform().Find("Card")->gameObject();
     },
     [](UIManager& ui) { ui.pizzaShopHireUI->Hide(); }},
    {"RV hire", [](UIManager& ui) { ui.caravanRVHireUI->Show(); },
     [](UIManager& ui) -> GameObject& {
         return ui.caravanRVHireUI->baseUI->transform().Find("Card")->gameObject();
     },
     [](UIManager& ui) { ui.caravanRVHireUI->Hide(); }},
    {"garage", [](UIManager& ui) { ui.upgradeUI->OnShow(); },
     [](UIManager& ui) -> GameObject& {
         return ui.upgradeUI->baseUI->transform().Find("Card")->gameObject();
     },
     [](UIManager& ui) { ui.upgradeUI->OnHide(); }},
    {"settings", [](UIManager& ui) { ui.settingsUI->Show(); },
     [](UIManager& ui) -> GameObject& { return ui.settingsUI->transform().Find("Card")->gameObject(); },
     [](UIManager& ui) { ui.settingsUI->Hide(); }},
};

class PanelJoystickTest : public GameFixture {};

// Every panel treats the stick alike: while it is open no press steers, on the card or beside
// it, and a drag that was steering when it opened stops; once it is closed a press steers again.
TEST_F(PanelJoystickTest, NoPanelLetsTheStickSteerWhileOpen) {
    ASSERT_TRUE(StartGame());
    Step();
    UIManager& ui = Manager().UIManager();
    EventSystem& events = GetScene().System<EventSystem>();
    FloatingJoystick& joystick = *FindOnScreenJoystick(GetScene());
    const glm::vec2 screen = events.ScreenSize();
    // Half way across and 4 % up the screen; the push adds 10 % of the height, so a drag from here
    // ends at 14 %.
    const glm::vec2 beside{screen.x * 0.5f, screen.y * 0.04f};
    const glm::vec2 push{0.0f, screen.y * 0.1f};
    for (const PanelCase& panel : kPanels) {
        events.PointerDown(beside);
        ASSERT_TRUE(joystick.IsDragging()) << panel.name << ": the stick steers before";
        panel.open(ui);
        events.PointerDrag(beside + push);
        EXPECT_FALSE(joystick.IsDragging()) << panel.name << ": the drag under way stops";
        EXPECT_EQ(joystick.Direction(), glm::vec2(0.0f)) << panel.name;
        events.PointerUp(beside + push);

        const glm::vec2 onCard = RequireRectTransform(panel.card(ui)).ScreenRect().Center();
        // Were this point under the card, the two presses below would both test the card and none
        // the space beside it.
        ASSERT_FALSE(RequireRectTransform(panel.card(ui)).ScreenRect().Contains(beside)) << panel.name;
        for (const glm::vec2 press : {onCard, beside}) {
            events.PointerDown(press);
            events.PointerDrag(press + push);
            EXPECT_FALSE(joystick.IsDragging()) << panel.name << " at " << press.x << ", " << press.y;
            EXPECT_EQ(joystick.Direction(), glm::vec2(0.0f)) << panel.name;
            events.PointerUp(press + push);
        }

        panel.close(ui);
        events.PointerDown(beside);
        EXPECT_TRUE(joystick.IsDragging()) << panel.name << ": closed, the stick steers again";
        events.PointerUp(beside);
    }
}

}  // namespace
