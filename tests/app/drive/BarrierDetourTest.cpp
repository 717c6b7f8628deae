#include "app/drive/BarrierDetour.h"

#include <gtest/gtest.h>

namespace {
using drive::Barrier;

// A square 10 units wide about the origin.
const Barrier kBox{{-5.0f, -5.0f}, {5.0f, 5.0f}};

TEST(BarrierDetourTest, AWayCrossesABarrierOnlyThroughItsInside) {
    struct Case {
        glm::vec2 a, b;
        bool crosses;
    };
    for (const Case& c : {
             Case{{-10, 0}, {10, 0}, true},   // straight through
             Case{{-10, -8}, {8, 10}, true},  // clips a corner
             Case{{0, 0}, {20, 20}, true},    // starts inside
             Case{{-10, 5}, {10, 5}, false},  // runs along an edge
             Case{{-10, 7}, {10, 7}, false},  // passes by
             Case{{-10, 0}, {-6, 0}, false},  // stops short
             Case{{6, -10}, {6, 10}, false},  // parallel beside it
         })
        EXPECT_EQ(kBox.Crosses(c.a, c.b), c.crosses)
            << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
}

TEST(BarrierDetourTest, TheDetourGoesRoundTheNearerCornerAndStaysOffTheBarrier) {
    const std::vector<Barrier> barriers{kBox};
    // From left to right, a little above the middle: over the top is shorter.
    const auto stop = drive::DetourStop({-10, 0, 1}, {10, 0, 1}, barriers, nullptr);
    ASSERT_TRUE(stop.has_value());
    EXPECT_LT(stop->x, -5.0f);
    EXPECT_GT(stop->z, 5.0f);
    EXPECT_FALSE(kBox.Crosses({-10, 1}, {stop->x, stop->z}));
}

TEST(BarrierDetourTest, NoDetourWhenTheWayIsClearOrTheGoalIsWalledIn) {
    const std::vector<Barrier> barriers{kBox};
    EXPECT_FALSE(drive::DetourStop({-10, 0, 8}, {10, 0, 8}, barriers, nullptr).has_value());
    EXPECT_FALSE(drive::DetourStop({-10, 0, 0}, {0, 0, 0}, barriers, nullptr).has_value());
}

TEST(BarrierDetourTest, TwoBarriersSideBySideAreSkirtedThroughTheGapBetweenThem) {
    // A corridor 10 wide between two blocks; from above the left block to below it.
    const std::vector<Barrier> barriers{{{-50, -20}, {-5, 20}}, {{5, -20}, {50, 20}}};
    glm::vec3 at{-20, 0, 30};
    const glm::vec3 goal{-20, 0, -30};
    for (int hop = 0; hop < 4; ++hop) {
        const auto stop = drive::DetourStop(at, goal, barriers, nullptr);
        if (!stop) break;
        EXPECT_FALSE(barriers[0].Crosses({at.x, at.z}, {stop->x, stop->z}));
        EXPECT_GT(stop->x, -5.0f) << "the way round the outside of the block is longer";
        at = *stop;
    }
    EXPECT_FALSE(drive::PathCrosses(at, {goal}, barriers));
}

}  // namespace
