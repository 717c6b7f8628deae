#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace {

void ExpectRect(const UiRect& actual, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, max.y, 1e-3f);
}

// A 1080x1920 canvas shown in a 540x960 window: canvas pixels are half a screen pixel.
class RectTransformTest : public testing::Test {
  protected:
    RectTransformTest() : canvas(UiBuilder::ScreenCanvas(scene, "HUD")) {
        scene.System<EventSystem>().SetScreenSize({540.0f, 960.0f});
    }

    RectTransform& Make(const Place& place, Transform* parent = nullptr) {
        UiBuilder(parent ? *parent : canvas.transform()).Empty("E", place).Out(made);
        return *made->GetComponent<RectTransform>();
    }

    Scene scene;
    Canvas& canvas;
    GameObject* made = nullptr;
};

struct PlacementCase {
    const char* what;
    Place place;
    glm::vec2 min, max;  // screen pixels in the 540x960 window
};

class RectPlacementTest : public RectTransformTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacementTest, ScreenRectFollowsAnchorsAndPivot) {
    const PlacementCase& c = GetParam();
    ExpectRect(Make(c.place).ScreenRect(), c.min, c.max);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, RectPlacementTest,
    testing::Values(
        PlacementCase{"centred", Place::Centered({0, 0}, {200, 100}), {220, 455}, {320, 505}},
        PlacementCase{"centred and offset", Place::Centered({100, -200}, {200, 100}), {270, 355}, {370, 405}},
        PlacementCase{
            "top-left corner", Place::At(UiAnchor::TopLeft, {20, -20}, {200, 100}), {10, 900}, {110, 950}},
        PlacementCase{"bottom-right corner",
                      Place::At(UiAnchor::BottomRight, {-20, 20}, {200, 100}),
                      {430, 10},
                      {530, 60}},
        // Anchored at the centre but pivoted on its left edge: it grows to the right.
        PlacementCase{"left pivot",
                      {UiAnchor::Center, UiAnchor::Center, UiAnchor::Left, {0, 0}, {200, 100}},
                      {270, 455},
                      {370, 505}},
        PlacementCase{"full stretch with margin", Place::Fill(40), {20, 20}, {520, 940}},
        // A top bar: stretched across, 150 high, hanging from the top edge.
        PlacementCase{"top bar",
                      {UiAnchor::TopLeft, UiAnchor::TopRight, UiAnchor::Top, {0, 0}, {0, 150}},
                      {0, 885},
                      {540, 960}}),
    [](const testing::TestParamInfo<PlacementCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(RectTransformTest, ChildrenAreLaidOutInTheirParentAndScaledWithIt) {
    RectTransform& panel = Make(Place::Centered({0, 0}, {600, 400}));
    RectTransform& corner = Make(Place::At(UiAnchor::TopRight, {-10, -10}, {100, 50}), &panel.transform());
    ExpectRect(corner.ScreenRect(), {365, 550}, {415, 575});

    // Scaling the panel about its pivot (the screen centre) scales the child's offset too.
    panel.transform().SetLocalScale(glm::vec3(2.0f));
    ExpectRect(corner.ScreenRect(), {460, 620}, {560, 670});
    ExpectRect(panel.ScreenRect(), {-30, 280}, {570, 680});
}

TEST_F(RectTransformTest, AnchoredPositionSurvivesAWindowResize) {
    RectTransform& badge = Make(Place::At(UiAnchor::TopRight, {-20, -20}, {200, 100}));
    ExpectRect(badge.ScreenRect(), {430, 900}, {530, 950});

    scene.System<EventSystem>().SetScreenSize({1080.0f, 1080.0f});  // scale 0.75, canvas 1440x1440
    EXPECT_EQ(badge.AnchoredPosition(), glm::vec2(-20, -20));
    ExpectRect(badge.ScreenRect(), {915, 990}, {1065, 1065});
}

TEST_F(RectTransformTest, FrameBringsTransformsInLineAfterAResize) {
    // Tweens aim at Transform positions (the earn flight flies to the icon's world position),
    // so a frame must update them without anyone asking the layout.
    RectTransform& panel = Make(Place::At(UiAnchor::TopRight, {-20, -20}, {200, 200}));
    RectTransform& icon = Make(Place::At(UiAnchor::BottomLeft, {0, 0}, {50, 50}), &panel.transform());
    icon.ScreenRect();
    scene.System<EventSystem>().SetScreenSize({1080.0f, 1080.0f});
    scene.Frame(1.0f / 60.0f);
    const glm::vec3 p = icon.transform().Position();
    EXPECT_NEAR(p.x, 915.0f, 1e-3f);  // panel's left edge: 1065 - 150
    EXPECT_NEAR(p.y, 915.0f, 1e-3f);  // panel's bottom edge: 1065 - 150
}

TEST_F(RectTransformTest, HiddenElementsCatchUpWithAResizeWhenShown) {
    RectTransform& badge = Make(Place::At(UiAnchor::TopRight, {-20, -20}, {200, 100}));
    badge.ScreenRect();
    badge.gameObject().SetActive(false);
    scene.System<EventSystem>().SetScreenSize({1080.0f, 1080.0f});
    scene.Frame(1.0f / 60.0f);
    badge.gameObject().SetActive(true);
    ExpectRect(badge.ScreenRect(), {915, 990}, {1065, 1065});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheElement) {
    // Tweens move the Transform; the layout must read that back as an anchored position.
    RectTransform& icon = Make(Place::At(UiAnchor::BottomLeft, {50, 50}, {100, 100}));
    icon.transform().SetPosition({270.0f, 480.0f, 0.0f});  // world = screen pixels
    ExpectRect(icon.ScreenRect(), {270, 480}, {320, 530});
    EXPECT_NEAR(icon.AnchoredPosition().x, 540.0f, 1e-3f);
    EXPECT_NEAR(icon.AnchoredPosition().y, 960.0f, 1e-3f);
}

TEST_F(RectTransformTest, SettingAnchorsKeepsTheAnchoredPosition) {
    RectTransform& label = Make(Place::Centered({30, 40}, {100, 50}));
    label.SetAnchors(UiAnchor::BottomLeft, UiAnchor::BottomLeft);
    EXPECT_EQ(label.AnchoredPosition(), glm::vec2(30, 40));
    ExpectRect(label.ScreenRect(), {-10, 7.5f}, {40, 32.5f});
}

TEST_F(RectTransformTest, CentreAnchoredPositionFromAScreenPoint) {
    // The earn flight's start: ((x - w/2) / scale, (y - h/2) / scale) over a screen point
    // lands an image anchored at the canvas centre exactly on that point.
    RectTransform& flying = Make(Place::Centered({0, 0}, {80, 80}));
    const glm::vec2 spawn{400.0f, 700.0f};
    const float scale = canvas.ScaleFactor();
    flying.SetAnchoredPosition((spawn - glm::vec2(270.0f, 480.0f)) / scale);
    EXPECT_NEAR(flying.ScreenRect().Center().x, spawn.x, 1e-3f);
    EXPECT_NEAR(flying.ScreenRect().Center().y, spawn.y, 1e-3f);
    EXPECT_NEAR(flying.transform().Position().x, spawn.x, 1e-3f);
}

}  // namespace
