#include <gtest/gtest.h>

#include "game/ui/ScreenEdge.h"

namespace {

constexpr glm::vec2 kScreen{540, 960};
constexpr float kMargin = 50;

struct EdgeCase {
    const char* what;
    glm::vec3 projected;
    glm::vec2 position;
    int direction;
};

// Off the screen, the badge sits on the margin's rectangle on the way from the centre to the
// point, pointing the nearest of eight ways; behind the camera the way is mirrored.
TEST(ScreenEdgeTest, PlacesTheBadgeOnTheMarginTowardThePoint) {
    const EdgeCase cases[] = {
        {"right", {1000, 480, 10}, {490, 480}, 0},
        {"above", {270, 3000, 10}, {270, 910}, 2},
        {"left", {-400, 480, 10}, {50, 480}, 4},
        {"below", {270, -50, 10}, {270, 50}, 6},
        {"up and right, the top edge first", {270 + 500, 480 + 500, 10}, {270 + 220, 480 + 220}, 1},
        {"behind the camera, seen above: below", {270, 700, -5}, {270, 50}, 6},
        {"behind the camera at the centre: below", {270, 480, -5}, {270, 50}, 6},
    };
    for (const EdgeCase& c : cases) {
        const std::optional<EdgePlacement> edge = PlaceOnScreenEdge(c.projected, kScreen, kMargin);
        ASSERT_TRUE(edge) << c.what;
        EXPECT_NEAR(edge->position.x, c.position.x, 0.5f) << c.what;
        EXPECT_NEAR(edge->position.y, c.position.y, 0.5f) << c.what;
        EXPECT_EQ(edge->direction, c.direction) << c.what;
    }
}

TEST(ScreenEdgeTest, NothingForAPointTheScreenShows) {
    for (const glm::vec3 shown : {glm::vec3(270, 480, 10), glm::vec3(51, 51, 10), glm::vec3(489, 909, 3)})
        EXPECT_FALSE(PlaceOnScreenEdge(shown, kScreen, kMargin)) << shown.x << ", " << shown.y;
    EXPECT_TRUE(PlaceOnScreenEdge({49, 480, 10}, kScreen, kMargin)) << "within the margin counts as off";
}

}  // namespace
