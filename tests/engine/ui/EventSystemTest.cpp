/*
 * Sends clicks, presses, drags and whole input states through the EventSystem and checks which
 * Button reacts. A pointer position is first resolved to the topmost graphic under it, and the
 * button that graphic belongs to then takes the press; a click follows only when the release still
 * counts for that button. The fixture's handlers count clicks by name, so a test can check both
 * the returned button and the callbacks that ran.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"

namespace {

// A 1080x1920 screen (scale 1) with two overlapping buttons: "Upper" is the later sibling,
// so it lies on top where they overlap (x 640..740 on the centre row y 960).
class EventSystemTest : public testing::Test {
  protected:
    EventSystemTest() : canvas(UiBuilder::ScreenCanvas(scene, "HUD")), events(scene.System<EventSystem>()) {
        events.SetScreenSize({1080.0f, 1920.0f});  // the layout's own pixels, scale factor 1
        UiBuilder(canvas)
            .Button("Lower", Place::Centered({0, 0}, {400, 200}), "Lower")
            .Out(lower)
            .OnClick([this] { ++clicks["Lower"]; })
            .Button("Upper", Place::Centered({300, 0}, {400, 200}), "Upper")
            .Out(upper)
            .OnClick([this] { ++clicks["Upper"]; });
    }

    // "Lower" covers x 340..740 and "Upper" x 640..1040, both y 860..1060, so x 690 lies in both
    // and x 400 in "Lower" alone.
    static constexpr glm::vec2 kOverlap{690.0f, 960.0f};
    static constexpr glm::vec2 kLowerOnly{400.0f, 960.0f};
    static constexpr glm::vec2 kNothing{540.0f, 200.0f};

    // Must stay the first member: the two references below are bound to objects of this scene, and
    // members are initialised in declaration order.
    Scene scene;
    Canvas& canvas;
    EventSystem& events;
    Button* lower = nullptr;
    Button* upper = nullptr;
    // Entries appear when a handler first counts, so an empty map means that no handler ran.
    std::map<std::string, int> clicks;
};

TEST_F(EventSystemTest, ClickReachesTheTopmostButtonOnly) {
    EXPECT_EQ(events.Click(kOverlap), upper);
    EXPECT_EQ(events.Click(kLowerOnly), lower);
    // Comparing the whole map also catches a stray second callback, such as "Lower" firing for the
    // click on the overlap.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Lower", 1}, {"Upper", 1}}));
    EXPECT_EQ(events.Click(kNothing), nullptr);
}

TEST_F(EventSystemTest, NonInteractableButtonSwallowsTheClick) {
    upper->SetInteractable(false);
    // The disabled button is still hit, so the click ends there instead of falling through to
    // "Lower".
    EXPECT_EQ(events.Click(kOverlap), nullptr);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(events.IsPointerOverUI(kOverlap));
}

TEST_F(EventSystemTest, HiddenButtonLetsTheClickThrough) {
    upper->gameObject().SetActive(false);
    EXPECT_EQ(events.Click(kOverlap), lower);
    upper->gameObject().SetActive(true);
    // The object stays active here; without its image the button has no graphic to catch the
    // pointer.
    upper->gameObject().GetComponent<Image>()->SetEnabled(false);  // nothing to hit any more
    EXPECT_EQ(events.Click(kOverlap), lower);
    EXPECT_EQ(clicks["Lower"], 2);
}

TEST_F(EventSystemTest, PanelOnAHigherCanvasBlocksButtonsBelow) {
    Canvas& popups = UiBuilder::ScreenCanvas(scene, "Popups", 5);
    // The panel has no button, yet its graphic fills the screen and takes the hit, as a modal
    // backdrop needs.
    UiBuilder(popups).Panel("Modal", Place::Fill(), glm::vec4(0, 0, 0, 0.5f)).End();
    EXPECT_EQ(events.Click(kLowerOnly), nullptr);
    EXPECT_TRUE(clicks.empty());
    popups.SetSortOrder(-1);  // now under the HUD
    EXPECT_EQ(events.Click(kLowerOnly), lower);
}

TEST_F(EventSystemTest, ChildrenLieOverTheirParent) {
    Button* inner = nullptr;
    UiBuilder(canvas)
        .Panel("Panel", Place::At(UiAnchor::Bottom, {0, 100}, {600, 300}), glm::vec4(1.0f))
        .Button("Inner", Place::Centered({0, 0}, {200, 100}), "Buy")
        .Out(inner)
        .End();
    // The panel spans x 240..840 and y 100..400, and the inner button x 440..640 and y 200..300
    // around the same centre. This point is in both; (300, 150) below is on the panel alone.
    EXPECT_EQ(events.Click({540.0f, 250.0f}), inner);
    EXPECT_EQ(events.Raycast({300.0f, 150.0f})->gameObject().Name(), "Panel");
}

TEST_F(EventSystemTest, ClickOnAButtonsLabelReachesTheButton) {
    // Makes the label the topmost hit, so the click has to find its button by going up from the
    // label to its parent.
    lower->gameObject().GetComponentInChildren<Text>()->SetRaycastTarget(true);
    EXPECT_EQ(events.Raycast(kLowerOnly)->gameObject().Name(), "Label");
    EXPECT_EQ(events.Click(kLowerOnly), lower);
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedButtonIsNoClick) {
    events.PointerDown(kLowerOnly);
    EXPECT_TRUE(lower->IsPressed());
    // The press stays with the button it began on, so moving away does not hand it to another one.
    events.PointerDrag(kNothing);
    events.PointerUp(kNothing);
    EXPECT_FALSE(lower->IsPressed());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, RaycastAllListsTopmostFirst) {
    std::vector<Graphic*> hits;
    events.RaycastAll(kOverlap, hits);
    // Just the two button images are hit; their labels add no entries here.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0]->gameObject(), &upper->gameObject());
    EXPECT_EQ(&hits[1]->gameObject(), &lower->gameObject());
}

TEST_F(EventSystemTest, DeviceInputPressesAndReleases) {
    InputState input;
    // ProcessInput also applies the screen size, so it has to repeat the fixture's size or the
    // layout would move under the pointer.
    input.screenSize = {1080.0f, 1920.0f};
    input.pointerPosition = kOverlap;
    input.pointerHeld = true;
    events.ProcessInput(input);
    EXPECT_TRUE(upper->IsPressed());
    // The input carries only whether the pointer is held; press and release come from the change
    // between two calls.
    input.pointerHeld = false;
    events.ProcessInput(input);
    EXPECT_EQ(clicks["Upper"], 1);
}

TEST_F(EventSystemTest, ButtonDisabledWhilePressedForgetsThePress) {
    events.PointerDown(kLowerOnly);
    // Switching the object off drops the press, so the release after it is active again has
    // nothing to complete.
    lower->gameObject().SetActive(false);
    lower->gameObject().SetActive(true);
    events.PointerUp(kLowerOnly);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, TintsFollowTheButtonState) {
    auto* image = lower->gameObject().GetComponent<Image>();
    image->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    const ButtonTints tints = lower->Tints();

    EXPECT_EQ(lower->State(), ButtonState::Normal);
    EXPECT_EQ(image->Tint(), tints.normal);
    events.PointerDown(kLowerOnly);
    EXPECT_EQ(lower->State(), ButtonState::Pressed);
    EXPECT_EQ(image->Tint(), tints.pressed);
    events.PointerUp(kLowerOnly);
    EXPECT_EQ(image->Tint(), tints.normal);

    lower->SetInteractable(false);
    EXPECT_EQ(lower->State(), ButtonState::Disabled);
    EXPECT_EQ(image->Tint(), tints.disabled);
    // The game's colour stays as set; the renderer draws colour times tint.
    EXPECT_EQ(image->Color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    // Per channel: green 1.0 * 0.78 and alpha 1.0 * 0.5; red and blue stay 0 whatever the tint.
    EXPECT_EQ(image->DrawColor(), glm::vec4(0.0f, 0.78f, 0.0f, 0.5f));
    // A press on a disabled button shows no pressed tint.
    events.PointerDown(kLowerOnly);
    EXPECT_EQ(image->Tint(), tints.disabled);
    events.PointerUp(kLowerOnly);

    lower->SetInteractable(true);
    EXPECT_EQ(image->Tint(), tints.normal);
}

TEST_F(EventSystemTest, ListenersCanBeReplaced) {
    // Also removes the fixture's counting handler, which is why clicks stays empty below.
    lower->onClick.RemoveAllListeners();
    int replaced = 0;
    lower->onClick.AddListener([&] {
        ++replaced;
        // The listener list changes while it is being called. The running call must finish
        // normally, and the second click finds no listener, so the count stops at 1.
        lower->onClick.RemoveAllListeners();  // a handler rebinding its own button
    });
    events.Click(kLowerOnly);
    events.Click(kLowerOnly);
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
