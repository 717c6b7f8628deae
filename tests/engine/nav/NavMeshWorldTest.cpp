#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/nav/NavTestScene.h"

namespace {

// The world position of a point given in a box's own axes.
glm::vec3 InBox(const NavBox& box, glm::vec3 local) {
    return box.center + glm::angleAxis(glm::radians(box.yawDegrees), glm::vec3(0, 1, 0)) * local;
}

}  // namespace

TEST(NavMeshWorldTest, AnswersNothingBeforeABake) {
    NavTestScene t;
    EXPECT_FALSE(t.world.IsBaked());
    EXPECT_FALSE(t.world.FindNearest(glm::vec3(0.0f)));
    EXPECT_FALSE(t.world.SamplePosition(glm::vec3(0.0f), 5.0f));
}

TEST(NavMeshWorldTest, CutsObstaclesWidenedByTheAgentRadiusOutOfTheGround) {
    NavTestScene t;
    const NavBox square{glm::vec3(-8, 0, 0), glm::vec3(2, 1, 2), 0.0f};
    const NavBox turned{glm::vec3(8, 0, 8), glm::vec3(4, 1, 0.5f), 45.0f};
    const NavBakeResult result = t.Bake({square, turned});
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_GT(result.polygonCount, 0);
    EXPECT_EQ(t.world.PolygonCount(), result.polygonCount);

    const glm::vec3 open(0, 0, -10);
    const auto sampled = t.world.SamplePosition(open, 0.3f);
    ASSERT_TRUE(sampled);
    EXPECT_LT(FlatDistance(*sampled, open), 0.01f);

    EXPECT_FALSE(t.world.SamplePosition(square.center, 1.0f));
    EXPECT_FALSE(t.world.SamplePosition(InBox(turned, {3, 0, 0}), 0.3f));
    // Inside the turned box's axis-aligned bounds but well clear of the box itself.
    EXPECT_TRUE(t.world.SamplePosition(InBox(turned, {2.5f, 0, 1.6f}), 0.3f));

    // From the middle of the square the nearest walkable point is a radius off one face.
    const auto nearest = t.world.FindNearest(square.center);
    ASSERT_TRUE(nearest);
    const glm::vec3 off = Flat(*nearest - square.center);
    const float outside = std::max(std::abs(off.x), std::abs(off.z));
    EXPECT_GE(outside, 2.4f);
    EXPECT_LE(outside, 2.9f);
}

TEST(NavMeshWorldTest, FindsTheMeshFromFarAway) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    const auto corner = t.world.FindNearest(glm::vec3(500, 30, 500));
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->x, 19.0f, 0.2f);
    EXPECT_NEAR(corner->z, 19.0f, 0.2f);
    EXPECT_NEAR(corner->y, 0.0f, 0.05f);
}

TEST(NavMeshWorldTest, WalksOnRaisedGround) {
    NavTestScene t;
    NavBakeInput input;
    input.ground.push_back({glm::vec3(0, 2, 0), glm::vec3(10, 0.5f, 10), 30.0f});
    ASSERT_TRUE(t.world.Bake(input).Ok());
    const auto top = t.world.FindNearest(glm::vec3(1, 0, 1));
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->y, 2.5f, 0.1f);
}

struct EmptyBakeCase {
    const char* name;
    NavBakeInput input;
    const char* errorPart;
};

class NavMeshWorldEmptyBakeTest : public testing::TestWithParam<EmptyBakeCase> {};

TEST_P(NavMeshWorldEmptyBakeTest, IsAClearErrorAndKeepsThePreviousMesh) {
    NavTestScene t;
    const NavBakeResult first = t.world.Bake(GetParam().input);
    EXPECT_FALSE(first.Ok());
    EXPECT_NE(first.error.find(GetParam().errorPart), std::string::npos) << first.error;
    EXPECT_FALSE(t.world.IsBaked());

    const NavBakeResult good = t.Bake();
    ASSERT_TRUE(good.Ok());
    EXPECT_FALSE(t.world.Bake(GetParam().input).Ok());
    EXPECT_TRUE(t.world.IsBaked());
    EXPECT_EQ(t.world.PolygonCount(), good.polygonCount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshWorldEmptyBakeTest,
    testing::Values(EmptyBakeCase{"NoGround", NavBakeInput{}, "at least one ground box"},
                    EmptyBakeCase{"CoveredGround",
                                  NavTestScene::Ground(10, {NavBox{glm::vec3(0), glm::vec3(11, 2, 11), 0}}),
                                  "no walkable polygons"},
                    EmptyBakeCase{"GroundNarrowerThanTheAgent", NavTestScene::Ground(0.4f),
                                  "no walkable polygons"}),
    [](const testing::TestParamInfo<EmptyBakeCase>& info) { return std::string(info.param.name); });

TEST(NavMeshWorldTest, FindsAPathAroundAWallAndTowardAnUnreachableGoal) {
    NavTestScene t;
    // A wall across the middle with a gap at its +x end.
    ASSERT_TRUE(t.Bake({{glm::vec3(-3.0f, 1.0f, 0.0f), glm::vec3(17.0f, 1.0f, 0.5f), 0.0f}}).Ok());
    const auto path = t.world.FindPath({0, 0, -10}, {0, 0, 10});
    EXPECT_GE(path.size(), 3u);  // the start, the corners at the gap, the goal
    EXPECT_NEAR(path.front().z, -10.0f, 0.1f);
    EXPECT_NEAR(FlatDistance(path.back(), {0, 0, 10}), 0.0f, 0.1f);
    for (const glm::vec3& corner : path) EXPECT_FALSE(std::abs(corner.z) < 0.5f && corner.x < 14.0f);
    // Off the mesh the path ends at the nearest reachable point.
    const auto outside = t.world.FindPath({0, 0, -10}, {0, 0, 60});
    ASSERT_FALSE(outside.empty());
    EXPECT_NEAR(outside.back().z, 20.0f, 1.0f);
    EXPECT_TRUE(NavTestScene().world.FindPath({0, 0, 0}, {1, 0, 1}).empty());
}

// A way asked for again from and to the same points after a new bake runs on the new mesh,
// as a world that never saw the old one finds it.
TEST(NavMeshWorldTest, TheSameWayAfterANewBakeFollowsTheNewMesh) {
    const NavBox wall{glm::vec3(-3.0f, 1.0f, 0.0f), glm::vec3(17.0f, 1.0f, 0.5f), 0.0f};
    const glm::vec3 from(0, 0, -10);
    const glm::vec3 to(0, 0, 10);
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    EXPECT_EQ(t.world.FindPath(from, to).size(), 2u) << "open ground: straight there";
    ASSERT_TRUE(t.Bake({wall}).Ok());
    NavTestScene fresh;
    ASSERT_TRUE(fresh.Bake({wall}).Ok());
    const auto expected = fresh.world.FindPath(from, to);
    EXPECT_GE(expected.size(), 3u);
    EXPECT_EQ(t.world.FindPath(from, to), expected);
    EXPECT_EQ(t.world.FindPath(from, to), expected) << "asked once more";
}

// Start-up bakes on a worker while it builds the rest: until the bake is finished the world
// answers as before one, and an agent enabled meanwhile is in the crowd once it is.
TEST(NavMeshWorldTest, ABakeBegunOnAWorkerIsInstalledWhenFinished) {
    NavTestScene t;
    EXPECT_FALSE(t.world.FinishBake().Ok()) << "nothing was begun";
    t.world.BeginBake(NavTestScene::Ground(20.0f));
    NavAgent& agent = t.AddAgent({3, 0, 4});
    EXPECT_FALSE(t.world.IsBaked());
    EXPECT_FALSE(agent.IsOnNavMesh());
    const NavBakeResult result = t.world.FinishBake();
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_GT(t.world.PolygonCount(), 0);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(t.world.CrowdAgentCount(), 1);
    EXPECT_FALSE(t.world.FinishBake().Ok()) << "a bake is installed once";

    t.world.BeginBake(NavBakeInput{});  // no ground: fails, and the mesh stays
    EXPECT_FALSE(t.world.FinishBake().Ok());
    EXPECT_TRUE(t.world.IsBaked());
    EXPECT_TRUE(agent.IsOnNavMesh());
}
