/*
 * Checks how a canvas scales to the screen, maps its pixels to world units and takes its place in
 * the drawing order. Each test builds its own Scene and adds canvases through UiBuilder, so no
 * state passes from one test to the next. The screen size goes in through the scene's EventSystem,
 * and the results are read back at once, without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace {

struct ScaleCase {
    glm::vec2 screen;
    // 0 takes the scale from the width ratio and 1 from the height ratio; 0.5 takes the square
    // root of their product, so a 1080x1080 screen gives sqrt(1 * 0.5625) = 0.75.
    float match;
    float expectedScale;
};

class CanvasScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, ScaleFactorFollowsScreenAndMatch) {
    const ScaleCase c = GetParam();
    Scene scene;
    Canvas& canvas = UiBuilder::ScreenCanvas(scene, "HUD", 0, {1080.0f, 1920.0f}, c.match);
    // The canvas already exists here, so its scale has to follow a later change of screen size. A
    // 0x0 screen counts as 1x1, which gives sqrt(1/1080 * 1/1920) = 1/1440.
    scene.System<EventSystem>().SetScreenSize(c.screen);
    EXPECT_NEAR(canvas.ScaleFactor(), c.expectedScale, 1e-5f);
    // The canvas always covers the screen exactly (at least one pixel of it).
    const glm::vec2 covered = glm::max(c.screen, glm::vec2(1.0f));
    const UiRect rect = canvas.Rect().ScreenRect();
    EXPECT_NEAR(rect.min.x, 0.0f, 1e-3f);
    EXPECT_NEAR(rect.min.y, 0.0f, 1e-3f);
    EXPECT_NEAR(rect.max.x, covered.x, 1e-3f);
    EXPECT_NEAR(rect.max.y, covered.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         testing::Values(ScaleCase{{1080.0f, 1920.0f}, 0.5f, 1.0f},  // the reference itself
                                         ScaleCase{{540.0f, 960.0f}, 0.5f, 0.5f},    // the default window
                                         ScaleCase{{540.0f, 960.0f}, 0.0f, 0.5f},
                                         ScaleCase{{2160.0f, 3840.0f}, 1.0f, 2.0f},
                                         // A square window: width says 1, height says 0.5625.
                                         ScaleCase{{1080.0f, 1080.0f}, 0.0f, 1.0f},
                                         ScaleCase{{1080.0f, 1080.0f}, 1.0f, 0.5625f},
                                         ScaleCase{{1080.0f, 1080.0f}, 0.5f, 0.75f},  // geometric mean
                                         // A minimised window keeps a finite, positive scale.
                                         ScaleCase{{0.0f, 0.0f}, 0.5f, 1.0f / 1440.0f}));

TEST(CanvasTest, WorldSpaceCanvasMapsPixelsToWorldUnits) {
    Scene scene;
    GameObject& rider = scene.CreateObject("Rider");
    rider.transform().SetPosition({10.0f, 0.0f, 5.0f});
    Canvas& bar = UiBuilder::WorldCanvas(scene, "Bar", &rider.transform(), {200.0f, 40.0f}, 100.0f);
    // Relative to the rider at (10, 0, 5), so the bar is centred on (10, 3, 5); its 40 px make 0.4
    // units, from y 2.8 to 3.2.
    bar.transform().SetLocalPosition({0.0f, 3.0f, 0.0f});

    EXPECT_FLOAT_EQ(bar.ScaleFactor(), 1.0f);
    EXPECT_EQ(bar.Size(), glm::vec2(200.0f, 40.0f));
    const auto corners = bar.Rect().WorldCorners();
    EXPECT_NEAR(corners[0].x, 9.0f, 1e-5f);  // 200 px at 100 px per unit: 2 units wide
    EXPECT_NEAR(corners[0].y, 2.8f, 1e-5f);
    EXPECT_NEAR(corners[2].x, 11.0f, 1e-5f);
    EXPECT_NEAR(corners[2].y, 3.2f, 1e-5f);
    EXPECT_NEAR(corners[2].z, 5.0f, 1e-5f);
}

TEST(CanvasTest, CollectsVisibleGraphicsInDrawOrder) {
    Scene scene;
    Canvas& canvas = UiBuilder::ScreenCanvas(scene, "HUD");
    // Title is a child of Back, and End returns to the canvas level. A parent comes before its
    // child, and the child before the parent's next sibling; Inactive applies to the image just
    // added, which drops out of the list.
    UiBuilder(canvas)
        .Panel("Back", Place::Fill(), glm::vec4(1.0f))
        .Text("Title", Place::Centered({0, 0}, {100, 50}), "Hi")
        .End()
        .Image("Hidden", Place::Fill())
        .Inactive()
        .Image("Front", Place::Fill());

    std::vector<Graphic*> graphics;
    canvas.CollectGraphics(graphics);
    std::vector<std::string> names;
    names.reserve(graphics.size());
    for (const Graphic* g : graphics) names.push_back(g->gameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Title", "Front"}));
}

TEST(CanvasTest, EventSystemListsCanvasesBySortOrder) {
    Scene scene;
    Canvas& popups = UiBuilder::ScreenCanvas(scene, "Popups", 10);
    Canvas& hud = UiBuilder::ScreenCanvas(scene, "HUD", 0);
    Canvas& hud2 = UiBuilder::ScreenCanvas(scene, "HUD2", 0);
    // Held by reference and never fetched again: the later checks pass only if changes reach this
    // same list. Canvases with equal sort order keep their creation order.
    const auto& order = scene.System<EventSystem>().Canvases();
    EXPECT_EQ(order, (std::vector<Canvas*>{&hud, &hud2, &popups}));
    hud.SetSortOrder(20);
    EXPECT_EQ(order, (std::vector<Canvas*>{&hud2, &popups, &hud}));
    popups.gameObject().SetActive(false);
    EXPECT_EQ(order, (std::vector<Canvas*>{&hud2, &hud}));
}

}  // namespace
