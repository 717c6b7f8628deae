/*
 * Builds a small nested panel through one chain of calls, then looks its objects up in the scene
 * and clicks the button through the event system. A second test makes calls that have no fitting
 * element or open level to act on and expects std::logic_error from each. Each test has a scene of
 * its own and builds on the canvas that ScreenCanvas puts there.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"

namespace {

TEST(UiBuilderTest, BuildsANestedPanelWithReferences) {
    Scene scene;
    Canvas& canvas = UiBuilder::ScreenCanvas(scene, "Panels", 1);
    Button* hire = nullptr;
    Text* price = nullptr;
    GameObject* ticks = nullptr;
    int hires = 0;
    // Modifiers apply to the element made last, while Panel and Group open a level that End
    // closes. The first End returns to HirePanel, so Hire becomes a sibling of Ticks and not its
    // child.
    UiBuilder(canvas)
        .Panel("HirePanel", Place::Centered({0, 0}, {900, 700}), glm::vec4(1.0f, 0.9f, 0.7f, 1.0f))
        .Text("Title", Place::At(UiAnchor::Top, {0, -40}, {800, 90}), "Hire staff")
        .FontSize(56)
        .Bold()
        .Group("Ticks", Place::Centered({0, 80}, {600, 60}))
        .Out(ticks)
        .Image("Tick0", Place::At(UiAnchor::Left, {0, 0}, {60, 60}), "Tick")
        .Inactive()
        .End()
        .Button("Hire", Place::At(UiAnchor::Bottom, {0, 60}, {420, 130}), "100")
        .TextColor({0.0f, 1.0f, 0.0f, 1.0f})
        .Out(hire)
        .Out(price)
        .OnClick([&] { ++hires; })
        .End();

    GameObject* panel = scene.Find("HirePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<Image>()->CornerRadius(), 24.0f);
    EXPECT_EQ(&ticks->transform().Parent()->gameObject(), panel);
    EXPECT_EQ(ticks->transform().Find("Tick0")->gameObject().ActiveSelf(), false);
    EXPECT_EQ(&hire->transform().Parent()->gameObject(), panel);
    EXPECT_EQ(price->GetText(), "100");
    EXPECT_EQ(price->Color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    auto* title = scene.Find("Title")->GetComponent<Text>();
    EXPECT_EQ(title->FontSize(), 56);
    EXPECT_TRUE(title->Bold());

    // Button centre at scale factor 1: panel bottom (1920/2 - 350) + 60 + 65.
    scene.System<EventSystem>().SetScreenSize({1080.0f, 1920.0f});
    // x is half of the 1080 wide screen and y is 610 + 60 + 65 = 735, counted up from the bottom.
    // The handler has run by the time Click returns.
    EXPECT_EQ(scene.System<EventSystem>().Click({540.0f, 735.0f}), hire);
    EXPECT_EQ(hires, 1);
}

TEST(UiBuilderTest, MisuseIsReported) {
    Scene scene;
    UiBuilder builder(UiBuilder::ScreenCanvas(scene, "HUD"));
    // No panel or group has been opened, so there is no level to close.
    EXPECT_THROW(builder.End(), std::logic_error);
    EXPECT_THROW(builder.Bold(), std::logic_error);  // nothing made yet
    Button* button = nullptr;
    builder.Empty("Spacer", Place::Fill());
    // An Empty has neither a Button nor anything to colour, and both requests throw instead of
    // passing unnoticed.
    EXPECT_THROW(builder.Out(button), std::logic_error);
    EXPECT_THROW(builder.Color(glm::vec4(1.0f)), std::logic_error);
}

}  // namespace
