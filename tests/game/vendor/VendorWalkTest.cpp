#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "game/data/GameSettings.h"
#include "game/vendor/VendorAI.h"
#include "tests/game/vendor/VendorFixture.h"

namespace {

using VendorWalkTest = VendorFixture;

// Around the pizza shop and the garage of the test town: along the road and back through the
// gap between them.
const std::vector<glm::vec3> kTriangle{{-20, 0, 8}, {20, 0, 8}, {0, 0, -4}};

struct Switch {
    int to;
    float distanceFromReached;  // straight line, from the waypoint left behind
};

TEST_F(VendorWalkTest, ThreeWaypointsAreVisitedInOrderAndLeftAsSoonAsTheVendorIsWithinThreeUnits) {
    ASSERT_TRUE(StartBought([](SettingsAssets& a) {
        a.gameSettings.vendorWaypointsInWorldSpace = kTriangle;
        a.gameSettings.vendorMovementSpeed = 10;
    }));
    std::vector<Switch> switches;
    int current = Vendor().waypointIndex;
    ASSERT_EQ(current, 0);
    for (int frame = 0; frame < 60 * 40 && switches.size() < 4; ++frame) {
        Step();
        if (Vendor().waypointIndex == current) continue;
        const glm::vec3 reached = kTriangle[static_cast<std::size_t>(current)];
        switches.push_back({Vendor().waypointIndex, glm::distance(VendorPosition(), reached)});
        current = Vendor().waypointIndex;
        EXPECT_EQ(Vendor().targetPosition, kTriangle[static_cast<std::size_t>(current)]);
    }
    ASSERT_EQ(switches.size(), 4u) << "the vendor got stuck";
    const int expected[] = {1, 2, 0, 1};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        EXPECT_EQ(switches[i].to, expected[i]);
        EXPECT_LT(switches[i].distanceFromReached, VendorAI::ArrivalDistance);
        // It switched on coming within reach, not on arriving.
        EXPECT_GT(switches[i].distanceFromReached, VendorAI::ArrivalDistance - 0.5f);
    }
}

// The bought vendor's body is dynamic, yet only the agent moves it: it neither sinks nor drifts
// from the path the agent walks.
TEST_F(VendorWalkTest, TheDynamicBodyFollowsTheAgentAndNeverFallsOrTilts) {
    ASSERT_TRUE(StartBought([](SettingsAssets& a) { a.gameSettings.vendorMovementSpeed = 6; }));
    Step();
    ASSERT_FALSE(Vendor().rb->IsKinematic());
    float travelled = 0;
    glm::vec3 last = VendorPosition();
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Step();
        const glm::vec3 now = VendorPosition();
        travelled += glm::distance(now, last);
        last = now;
        ASSERT_LT(std::abs(now.y), 0.5f) << "frame " << frame;
        // From its place at z = 12 onto the road at z = 8, and along it.
        ASSERT_TRUE(now.z > 7.5f && now.z < 12.5f) << "frame " << frame << ": off the way, at z = " << now.z;
        const glm::vec3 up = Vendor().transform().Rotation() * glm::vec3(0, 1, 0);
        ASSERT_GT(up.y, 0.999f) << "frame " << frame;
    }
    EXPECT_GT(travelled, 30.0f);
}

}  // namespace
