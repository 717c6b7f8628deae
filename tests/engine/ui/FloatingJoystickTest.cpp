/*
 * Drives a FloatingJoystick through the EventSystem with pointer, key and gamepad input and reads
 * back its axes. A press inside the area places the background under the pointer, drags turn the
 * offset from there into a deflection of at most length one, and a release returns it to zero. An
 * override set by a script or by the devices takes precedence over the drag, and hiding or
 * deactivating the joystick makes it read zero whatever else is set. Buttons come first: a press
 * that lands on one does not reach the joystick.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace {

// A full-screen joystick area of radius 150 canvas pixels under a HUD with one button, in a
// 540x960 window (scale 0.5: the radius is 75 screen pixels).
class FloatingJoystickTest : public testing::Test {
  protected:
    FloatingJoystickTest()
        : canvas(UiBuilder::ScreenCanvas(scene, "HUD")), events(scene.System<EventSystem>()) {
        // Set before any press, because the pointer positions and drag offsets in these tests are
        // screen pixels of this window.
        events.SetScreenSize({540.0f, 960.0f});
        UiBuilder(canvas)
            .Empty("Joystick", Place::Fill())
            .Add<FloatingJoystick>(150.0f)
            .Out(joystick)
            .Button("Mute", Place::At(UiAnchor::TopRight, {0, 0}, {200, 200}))
            .Out(button)
            .OnClick([this] { ++clicks; });
    }

    glm::vec2 Axes() const { return {joystick->Horizontal(), joystick->Vertical()}; }

    // Inside the joystick's area and clear of the button, which covers x 440..540 and y 860..960.
    static constexpr glm::vec2 kPress{200.0f, 300.0f};

    Scene scene;
    Canvas& canvas;
    EventSystem& events;
    FloatingJoystick* joystick = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

struct DragCase {
    glm::vec2 offset;  // screen pixels from the press point
    glm::vec2 axes;
};

// Joins the fixture with a parameter, so the drag table runs on the same scene as the plain tests.
class JoystickDragTest : public FloatingJoystickTest, public testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDragTest, AxesAreTheClampedDeflection) {
    const DragCase& c = GetParam();
    events.PointerDown(kPress);
    // The offset is divided by 75 screen pixels and then limited to length one, keeping its
    // direction: (30, 40) gives (0.4, 0.533), while (-300, 400) has length 500 and gives (-0.6,
    // 0.8).
    events.PointerDrag(kPress + c.offset);
    EXPECT_NEAR(joystick->Horizontal(), c.axes.x, 1e-5f);
    EXPECT_NEAR(joystick->Vertical(), c.axes.y, 1e-5f);
    EXPECT_LE(glm::length(Axes()), 1.0f + 1e-6f);
    // The knob sits at the deflection, in canvas pixels from the background's centre.
    EXPECT_NEAR(joystick->Handle().transform().LocalPosition().x, c.axes.x * 150.0f, 1e-3f);
    // Canvas pixels, so the full radius is 150 here and not 75: an axis of 0.4 puts the knob at
    // 60.
    EXPECT_NEAR(joystick->Handle().transform().LocalPosition().y, c.axes.y * 150.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drags, JoystickDragTest,
                         testing::Values(DragCase{{0.0f, 0.0f}, {0.0f, 0.0f}},
                                         DragCase{{37.5f, 0.0f}, {0.5f, 0.0f}},    // half the radius right
                                         DragCase{{0.0f, -75.0f}, {0.0f, -1.0f}},  // exactly the radius down
                                         DragCase{{300.0f, 0.0f}, {1.0f, 0.0f}},   // far beyond: clamped
                                         DragCase{{-300.0f, 400.0f}, {-0.6f, 0.8f}},
                                         DragCase{{30.0f, 40.0f}, {0.4f, 0.5333333f}}));

TEST_F(FloatingJoystickTest, AppearsWherePressedAndHidesItsKnobOnRelease) {
    // Before the first press there is nothing to see, although the area already accepts presses.
    EXPECT_FALSE(joystick->Background().gameObject().ActiveSelf());
    events.PointerDown(kPress);
    EXPECT_TRUE(joystick->IsDragging());
    EXPECT_TRUE(joystick->Background().gameObject().ActiveInHierarchy());
    // The centre is in screen pixels, so it compares directly with the press point.
    const glm::vec2 centre = joystick->Background().rectTransform().ScreenRect().Center();
    EXPECT_NEAR(centre.x, kPress.x, 1e-3f);
    EXPECT_NEAR(centre.y, kPress.y, 1e-3f);

    events.PointerDrag(kPress + glm::vec2(75.0f, 0.0f));
    events.PointerUp(kPress + glm::vec2(75.0f, 0.0f));
    EXPECT_EQ(Axes(), glm::vec2(0.0f));
    EXPECT_FALSE(joystick->Background().gameObject().ActiveSelf());
}

TEST_F(FloatingJoystickTest, HideZeroesTheInputAndBlocksEverything) {
    events.PointerDown(kPress);
    events.PointerDrag(kPress + glm::vec2(75.0f, 0.0f));
    // Called in the middle of a drag: the drag must end here, not merely be masked until Show().
    joystick->Hide();
    EXPECT_FALSE(joystick->IsShown());
    EXPECT_EQ(Axes(), glm::vec2(0.0f));

    // While hidden, neither drags nor presses nor the override get through.
    events.PointerDrag(kPress + glm::vec2(0.0f, 75.0f));
    EXPECT_EQ(Axes(), glm::vec2(0.0f));
    // Ends the old press first, so the next line is a fresh one and is refused because the
    // joystick is hidden.
    events.PointerUp(kPress);
    events.PointerDown(kPress);
    EXPECT_FALSE(joystick->IsDragging());
    // Stored but not applied yet: the axes read zero until Show().
    joystick->SetAxesOverride(1.0f, 0.0f);
    EXPECT_EQ(Axes(), glm::vec2(0.0f));

    // Shown again, the stored override steers; a fresh press is needed to drag.
    joystick->Show();
    EXPECT_TRUE(joystick->IsShown());
    EXPECT_EQ(Axes(), glm::vec2(1.0f, 0.0f));
    EXPECT_FALSE(joystick->IsDragging());
}

TEST_F(FloatingJoystickTest, PressesOnButtonsDoNotStartIt) {
    const glm::vec2 onButton{500.0f, 920.0f};
    EXPECT_TRUE(events.IsPointerOverUI(onButton));
    EXPECT_FALSE(events.IsPointerOverUI(kPress));  // the joystick's own visuals are no raycast targets
    events.PointerDown(onButton);
    // 75 pixels to the left is x 425, off the button and over the joystick's area, yet the press
    // still belongs to the button.
    events.PointerDrag(onButton - glm::vec2(75.0f, 0.0f));
    EXPECT_FALSE(joystick->IsDragging());
    EXPECT_EQ(Axes(), glm::vec2(0.0f));
    events.PointerUp(onButton);
    // The pointer left the button but was released back on it, which still counts as a click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(FloatingJoystickTest, PressesOutsideItsAreaDoNotStartIt) {
    // The left half of the screen only.
    Place::Span(UiAnchor::BottomLeft, UiAnchor::Top, {0.0f, 0.0f}, {0.0f, 0.0f}).ApplyTo(joystick->Area());
    // The area now ends at x 270, half of the 540 wide window, so x 400 is outside and x 100
    // inside.
    events.PointerDown({400.0f, 100.0f});
    EXPECT_FALSE(joystick->IsDragging());
    events.PointerUp({400.0f, 100.0f});
    events.PointerDown({100.0f, 100.0f});
    EXPECT_TRUE(joystick->IsDragging());
}

TEST_F(FloatingJoystickTest, OverrideWinsOverADragAndIsClampedToLengthOne) {
    events.PointerDown(kPress);
    events.PointerDrag(kPress + glm::vec2(-75.0f, 0.0f));
    // (1, 1) has length sqrt(2), so it is scaled to 1 / sqrt(2) = 0.7071 on each axis, as a drag
    // would be.
    joystick->SetAxesOverride(1.0f, 1.0f);
    EXPECT_NEAR(joystick->Horizontal(), 0.70710678f, 1e-6f);
    EXPECT_NEAR(joystick->Vertical(), 0.70710678f, 1e-6f);
    joystick->ClearAxesOverride();
    // The drag went on underneath the override, so its full left deflection is back without
    // another move.
    EXPECT_EQ(Axes(), glm::vec2(-1.0f, 0.0f));
}

TEST_F(FloatingJoystickTest, KeysAndGamepadSteerThroughTheOverride) {
    InputState input;
    input.screenSize = {540.0f, 960.0f};
    input.keyAxes = {0.0f, 1.0f};
    input.gamepadStick = {0.5f, 0.0f};  // keys win while held
    events.ProcessInput(input);
    EXPECT_EQ(Axes(), glm::vec2(0.0f, 1.0f));
    input.keyAxes = {0.0f, 0.0f};
    events.ProcessInput(input);
    EXPECT_EQ(Axes(), glm::vec2(0.5f, 0.0f));
    input.gamepadStick = {0.0f, 0.0f};
    events.ProcessInput(input);
    // Once keys and stick both return to zero, the override they set is removed, so a drag can
    // steer again.
    EXPECT_FALSE(joystick->HasAxesOverride());
    // With the devices idle, a script's override is left alone.
    joystick->SetAxesOverride(-1.0f, 0.0f);
    // The override is dropped only when the devices go idle after steering, not on each idle call;
    // otherwise a script's value would last a single frame.
    events.ProcessInput(input);
    EXPECT_EQ(Axes(), glm::vec2(-1.0f, 0.0f));
}

TEST_F(FloatingJoystickTest, DeadZoneReadsAsZero) {
    joystick->SetDeadZone(0.2f);
    events.PointerDown(kPress);
    events.PointerDrag(kPress + glm::vec2(7.5f, 0.0f));  // 0.1 of the radius
    EXPECT_EQ(Axes(), glm::vec2(0.0f));
    events.PointerDrag(kPress + glm::vec2(30.0f, 0.0f));
    // 30 / 75 = 0.4, above the 0.2 dead zone. Values beyond the zone are passed on as they are,
    // not stretched to start from zero at its edge, which would give 0.25.
    EXPECT_NEAR(joystick->Horizontal(), 0.4f, 1e-6f);
}

TEST_F(FloatingJoystickTest, DeactivatedJoystickReadsZeroAndIsNotShown) {
    events.PointerDown(kPress);
    events.PointerDrag(kPress + glm::vec2(75.0f, 0.0f));
    // Deactivation ends the drag as well, so the axes must not keep the full deflection they had a
    // moment ago.
    joystick->gameObject().SetActive(false);
    EXPECT_FALSE(joystick->IsShown());
    EXPECT_EQ(Axes(), glm::vec2(0.0f));
    events.PointerDrag(kPress);  // the event system let go of it
    joystick->gameObject().SetActive(true);
    // Coming back active does not resume the old drag, even though the pointer was never released.
    EXPECT_FALSE(joystick->IsDragging());
}

}  // namespace
