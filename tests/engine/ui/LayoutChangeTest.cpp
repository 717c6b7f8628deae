#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace {

// The renderer and the tweens read Transforms, not the layout: after a change, the elements
// it moves must stand in place with no layout query and no frame. A 1080x1920 canvas in a
// 540x960 window (half a screen pixel per canvas pixel), a 200x200 panel in the top-right
// corner (screen x 430..530, y 850..950) and an icon pinned to the panel's bottom-left.
class LayoutChangeTest : public testing::Test {
  protected:
    LayoutChangeTest() : canvas(UiBuilder::ScreenCanvas(scene, "HUD")) {
        events().SetScreenSize({540.0f, 960.0f});
        panel = &Make(Place::At(UiAnchor::TopRight, {-20, -20}, {200, 200}), canvas.transform());
        icon = &Make(Place::At(UiAnchor::BottomLeft, {0, 0}, {50, 50}), panel->transform());
    }

    RectTransform& Make(const Place& place, Transform& parent) {
        GameObject* made = nullptr;
        UiBuilder(parent).Empty("E", place).Out(made);
        return *made->GetComponent<RectTransform>();
    }

    EventSystem& events() { return scene.System<EventSystem>(); }

    static void ExpectAt(const Transform& t, glm::vec2 screenPoint) {
        EXPECT_NEAR(t.Position().x, screenPoint.x, 1e-3f);
        EXPECT_NEAR(t.Position().y, screenPoint.y, 1e-3f);
    }

    Scene scene;
    Canvas& canvas;
    RectTransform* panel = nullptr;
    RectTransform* icon = nullptr;
};

// What a change may reach: the screen, the canvas and the panel.
struct Ui {
    EventSystem& events;
    Canvas& canvas;
    RectTransform& panel;
};

struct LayoutChange {
    const char* what;
    void (*change)(Ui& ui);
    glm::vec2 iconAt;  // screen pixels
};

void PrintTo(const LayoutChange& c, std::ostream* os) {
    *os << c.what;
}

class LayoutChangeCaseTest : public LayoutChangeTest, public testing::WithParamInterface<LayoutChange> {};

TEST_P(LayoutChangeCaseTest, TransformsFollowAtOnce) {
    ExpectAt(icon->transform(), {430, 850});
    Ui ui{events(), canvas, *panel};
    GetParam().change(ui);
    ExpectAt(icon->transform(), GetParam().iconAt);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutChangeCaseTest,
    testing::Values(LayoutChange{"parent_size",
                                 [](Ui& ui) {
                                     ui.panel.SetSizeDelta({400, 300});
                                 },
                                 {330, 800}},
                    // The panel keeps its anchored position: its centre now sits where its corner was.
                    LayoutChange{
                        "parent_pivot", [](Ui& ui) { ui.panel.SetPivot(UiAnchor::Center); }, {480, 900}},
                    // Stretched across the screen plus its 200: 1280 canvas pixels, 640 on screen.
                    LayoutChange{"parent_anchors",
                                 [](Ui& ui) { ui.panel.SetAnchors(UiAnchor::TopLeft, UiAnchor::TopRight); },
                                 {-110, 850}},
                    // Scale 0.75, a 1440x1440 canvas: the panel is 150 pixels, 15 in from the corner.
                    LayoutChange{"screen_size",
                                 [](Ui& ui) {
                                     ui.events.SetScreenSize({1080, 1080});
                                 },
                                 {915, 915}},
                    LayoutChange{"device_screen_size",
                                 [](Ui& ui) {
                                     InputState input;
                                     input.screenSize = {1080, 1080};
                                     ui.events.ProcessInput(input);
                                 },
                                 {915, 915}},
                    // Scale 1: the panel is 200 pixels, 20 in from the corner.
                    LayoutChange{"reference_resolution",
                                 [](Ui& ui) {
                                     ui.canvas.SetReferenceResolution({540, 960});
                                 },
                                 {320, 740}},
                    // A wide window measured by its height alone: scale 0.5, a 2160x1920 canvas.
                    LayoutChange{"match_height",
                                 [](Ui& ui) {
                                     ui.canvas.SetMatchWidthOrHeight(1.0f);
                                     ui.events.SetScreenSize({1080, 960});
                                 },
                                 {970, 850}},
                    LayoutChange{"resized_while_hidden",
                                 [](Ui& ui) {
                                     ui.panel.gameObject().SetActive(false);
                                     ui.events.SetScreenSize({1080, 1080});
                                     ui.panel.gameObject().SetActive(true);
                                 },
                                 {915, 915}},
                    LayoutChange{"parent_resized_while_hidden",
                                 [](Ui& ui) {
                                     ui.panel.gameObject().SetActive(false);
                                     ui.panel.SetSizeDelta({400, 300});
                                     ui.panel.gameObject().SetActive(true);
                                 },
                                 {330, 800}},
                    // A canvas switched off misses the resize and catches up when switched on.
                    LayoutChange{"canvas_enabled_after_a_resize",
                                 [](Ui& ui) {
                                     ui.canvas.SetEnabled(false);
                                     ui.events.SetScreenSize({1080, 1080});
                                     ui.canvas.SetEnabled(true);
                                 },
                                 {915, 915}}),
    [](const testing::TestParamInfo<LayoutChange>& info) { return std::string(info.param.what); });

TEST_F(LayoutChangeTest, ChangesLaterInTheFrameAddUp) {
    // Two changes before any query or frame: the icon stays pinned through both.
    panel->SetSizeDelta({400, 300});
    events().SetScreenSize({1080, 1080});  // the panel: 300x225 on screen from (1065, 1065)
    ExpectAt(icon->transform(), {765, 840});
    scene.Frame(1.0f / 60.0f);
    ExpectAt(icon->transform(), {765, 840});
    EXPECT_EQ(icon->AnchoredPosition(), glm::vec2(0.0f));
}

TEST_F(LayoutChangeTest, ElementMovedToAnotherParentKeepsItsPlaceInTheNewOneThroughAResize) {
    // A second panel to the left, same size: the icon keeps its local position, so it lands
    // on the new panel's bottom-left and must stay pinned there when that panel grows.
    RectTransform& other = Make(Place::At(UiAnchor::TopRight, {-520, -20}, {200, 200}), canvas.transform());
    icon->transform().SetParent(&other.transform(), false);
    ExpectAt(icon->transform(), {180, 850});
    other.SetSizeDelta({400, 300});
    ExpectAt(icon->transform(), {80, 800});
    EXPECT_EQ(icon->AnchoredPosition(), glm::vec2(0.0f));
}

}  // namespace
