/*
 * Runs navigation agents through a small scene in steps of simulated frames and checks where they
 * end up, how fast they move and which way they face. Most tests bake a mesh, add an agent, give
 * it a destination and then advance the scene; a bake must come before a destination can be
 * accepted. The outcome is read from the object's transform as well as from the agent's own
 * report, so the two can't drift apart unnoticed. Conditions passed to the run-until helper often
 * record something on the side, such as the closest approach, while they test for arrival.
 * Distances are in metres and times in seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tests/engine/nav/NavTestScene.h"

namespace {

// Zero is facing +z and 90 is facing +x, as atan2(1, 0) gives 90 degrees. The result lies within
// -180..180, so differences between frames are only meaningful away from that seam; the tests here
// turn between -60 and 90.
float YawOf(const Transform& t) {
    const glm::vec3 f = t.Forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// Both parts are needed: a path also ends when it is reset or when the agent can get no closer,
// and an agent may pass near the goal while still walking.
bool Arrived(const NavAgent& agent, glm::vec3 goal, float within) {
    return !agent.HasPath() && FlatDistance(agent.transform().Position(), goal) < within;
}

// A long wall across the straight line from (-8, 0, 0) to (8, 0, 0).
const NavBox kWall{glm::vec3(0), glm::vec3(1, 1, 8), 0.0f};

}  // namespace

TEST(NavAgentTest, GoesAroundAnObstacleToItsDestination) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake({kWall}).Ok());
    NavAgent& agent = t.AddAgent({-8, 0, 0});
    const glm::vec3 goal(8, 0, 0);
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.HasPath());
    t.Run(0.1f);
    // Rounding a wall end at about z = 8.5 takes roughly 10.7 units to the corner, 3 across and
    // 10.7 back, some 24 in all.
    EXPECT_GT(agent.RemainingDistance(), 20.0f);  // the way round, not the 16 units through

    bool enteredWall = false;
    const bool arrived = t.RunUntil(
        [&] {
            const glm::vec3 p = agent.transform().Position();
            // The flag latches, so a short cut through the wall is remembered after the agent has
            // left it. The box is the wall plus 0.3, less than the agent's radius of 0.5, which
            // leaves some room for cutting the corners.
            enteredWall |= std::abs(p.x) < 1.3f && std::abs(p.z) < 8.3f;
            // The loose limit of 3 only ends the run; the strict 0.3 is checked afterwards, so
            // stopping a little short fails with the distance shown.
            return Arrived(agent, goal, 3.0f);
        },
        20.0f);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(enteredWall);
    EXPECT_LT(FlatDistance(agent.transform().Position(), goal), 0.3f);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
}

// The crowd steps every third frame: the reset comes right after a step or between two.
class NavAgentResetPathTest : public testing::TestWithParam<int> {};

TEST_P(NavAgentResetPathTest, StopsItWhereItStands) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    agent.SetDestination({10, 0, 0});
    // Counts frames exactly instead of running for a time, because the parameter picks the point
    // in the crowd's cycle at which the reset falls.
    for (int i = 0; i < GetParam(); ++i) t.scene.Frame(NavTestScene::kFrame);
    const glm::vec3 stoppedAt = agent.transform().Position();
    // The agent must have been walking, or standing still after the reset would prove nothing.
    EXPECT_GT(stoppedAt.x, -9.0f);
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    t.scene.Frame(NavTestScene::kFrame);
    t.Run(1.0f);
    EXPECT_LT(glm::distance(agent.transform().Position(), stoppedAt), 1e-4f);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    // Without a path, the destination reported is the agent's own position.
    EXPECT_EQ(agent.Destination(), agent.transform().Position());
}

// Three consecutive counts leave the remainders 0, 1 and 2 when divided by 3, so each phase of the
// three-frame crowd cycle is covered.
INSTANTIATE_TEST_SUITE_P(FramesWalked, NavAgentResetPathTest, testing::Values(60, 61, 62));

TEST(NavAgentTest, AWalkerMovesEveryFrame) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    agent.SetDestination({10, 0, 0});
    // Gets the agent past its acceleration, so the steps measured below should all be equal.
    t.Run(1.0f);
    // The shortest and longest step together expose uneven motion that an average would hide:
    // moving only on crowd steps would give 0, 0 and 0.175 in place of 0.058 each frame.
    float shortest = 1.0f, longest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 before = agent.transform().Position();
        t.scene.Frame(NavTestScene::kFrame);
        const float step = FlatDistance(agent.transform().Position(), before);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    // 3.5 m/s at 60 frames a second, evenly.
    EXPECT_NEAR(shortest, 3.5f / 60.0f, 0.005f);
    EXPECT_NEAR(longest, 3.5f / 60.0f, 0.005f);
}

TEST(NavAgentTest, ResetPathAndTheSameDestinationInOneFrameKeepItGoing) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    agent.SetSpeed(4.0f);
    agent.SetAcceleration(8.0f);
    const glm::vec3 goal(10, 0, 0);
    // Reissued every frame, as a rider that re-aims each frame does.
    const bool arrived = t.RunUntil(
        [&] {
            // At 8 m/s² one frame adds about 0.13 m/s. If the reset threw away the velocity, the
            // agent would never get near the 4 m/s expected at the end.
            agent.ResetPath();
            agent.SetDestination(goal);
            return agent.transform().Position().x > 0.0f;
        },
        10.0f);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(glm::length(agent.Velocity()), 4.0f, 0.1f);
}

TEST(NavAgentTest, StoppedAgentKeepsItsPathUntilReleased) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    const glm::vec3 goal(10, 0, 0);
    agent.SetDestination(goal);
    t.Run(1.0f);
    agent.SetStopped(true);
    // One frame goes by before the position is noted, so the stop has taken hold by then.
    t.scene.Frame(NavTestScene::kFrame);
    const glm::vec3 stoppedAt = agent.transform().Position();
    t.Run(1.0f);
    EXPECT_LT(glm::distance(agent.transform().Position(), stoppedAt), 1e-4f);
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.Destination(), goal);

    // Release alone must set it going again; the destination is not given a second time.
    agent.SetStopped(false);
    EXPECT_TRUE(t.RunUntil([&] { return Arrived(agent, goal, 0.3f); }, 10.0f));
}

TEST(NavAgentTest, WarpJumpsAtOnceAndKeepsHeadingForTheDestination) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    const glm::vec3 goal(10, 0, 0);
    agent.SetDestination(goal);
    t.Run(0.5f);
    ASSERT_TRUE(agent.Warp({0, 0, -15}));
    // Checked before another frame runs: the transform has to move within the call itself. The
    // looser 0.2 after the next frame allows for a step already taken toward the goal.
    EXPECT_LT(FlatDistance(agent.transform().Position(), {0, 0, -15}), 1e-3f);
    t.scene.Frame(NavTestScene::kFrame);
    EXPECT_LT(FlatDistance(agent.transform().Position(), {0, 0, -15}), 0.2f);
    EXPECT_TRUE(t.RunUntil([&] { return Arrived(agent, goal, 0.3f); }, 15.0f));
}

// In the first case the block reaches x = 3, and a radius of 0.5 keeps the agent at about 3.5; the
// table's 3.6 and the tolerance of 0.4 leave room for the mesh's coarseness.
struct OffMeshWarpCase {
    const char* name;
    glm::vec3 target;
    glm::vec3 expected;  // nearest walkable point
};

class NavAgentOffMeshWarpTest : public testing::TestWithParam<OffMeshWarpCase> {};

TEST_P(NavAgentOffMeshWarpTest, LandsOnTheNearestPointOfTheMesh) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake({NavBox{glm::vec3(0), glm::vec3(3, 1, 3), 0.0f}}).Ok());
    NavAgent& agent = t.AddAgent({-10, 0, -10});
    ASSERT_TRUE(agent.Warp(GetParam().target));
    EXPECT_LT(FlatDistance(agent.transform().Position(), GetParam().expected), 0.4f);
    // The agent must also stay there, neither walking back to its start nor being pulled toward
    // the point asked for.
    t.Run(0.5f);
    EXPECT_LT(FlatDistance(agent.transform().Position(), GetParam().expected), 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, NavAgentOffMeshWarpTest,
                         testing::Values(OffMeshWarpCase{"IntoAnObstacle", {2.5f, 0, 0}, {3.6f, 0, 0}},
                                         OffMeshWarpCase{"BeyondTheGround", {0, 0, 40}, {0, 0, 19.0f}},
                                         OffMeshWarpCase{"HighAbove", {-10, 30, 10}, {-10, 0, 10}}),
                         [](const testing::TestParamInfo<OffMeshWarpCase>& info) {
                             // GoogleTest makes this part of the test's name, so the names must be
                             // unique and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

TEST(NavAgentTest, TurnsTowardItsMovementAtItsAngularSpeed) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    agent.SetAngularSpeed(90.0f);
    agent.SetDestination({10, 0, 0});  // along +x, a quarter turn from the start facing +z
    t.Run(0.5f);
    const float afterHalfSecond = YawOf(agent.transform());
    EXPECT_GT(afterHalfSecond, 10.0f);
    // Half a second at 90 degrees a second allows at most 45, with half a degree of slack. The
    // whole two seconds are more than enough for the quarter turn.
    EXPECT_LE(afterHalfSecond, 45.0f + 0.5f);
    t.Run(1.5f);
    EXPECT_NEAR(YawOf(agent.transform()), 90.0f, 1.0f);
    EXPECT_NEAR(agent.transform().Up().y, 1.0f, 1e-4f);
}

// The crowd steers a few times a second; the turn goes on every frame in between, evenly.
TEST(NavAgentTest, TurnsAFrameAtATime) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    agent.SetAngularSpeed(90.0f);
    agent.SetDestination({10, 0, 0});
    // By now the agent has turned at most 18 degrees, and the 20 frames below add 30. That stays
    // short of 90, so the turn can't finish inside the loop and spoil the even 1.5 degrees a
    // frame.
    t.Run(0.2f);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const float before = YawOf(agent.transform());
        t.scene.Frame(NavTestScene::kFrame);
        EXPECT_NEAR(YawOf(agent.transform()) - before, 90.0f / 60.0f, 0.01f);
    }
}

// The agent keeps the yaw it turned to; one turned from outside mid-turn goes on from there.
TEST(NavAgentTest, ATurnFromOutsideIsTakenUp) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    agent.SetAngularSpeed(90.0f);
    agent.SetDestination({10, 0, 0});  // facing +z at first, walking along +x
    t.Run(0.2f);
    agent.transform().SetRotation(glm::angleAxis(glm::radians(-60.0f), glm::vec3(0, 1, 0)));
    t.scene.Frame(NavTestScene::kFrame);
    // The next frame must add 1.5 degrees to the -60 set from outside, giving -58.5; an agent
    // going by its own remembered yaw would jump back. The 150 degrees left take about 1.7
    // seconds, within the 2 that follow.
    EXPECT_NEAR(YawOf(agent.transform()), -60.0f + 90.0f / 60.0f, 0.01f);
    t.Run(2.0f);
    EXPECT_NEAR(YawOf(agent.transform()), 90.0f, 1.0f);
}

TEST(NavAgentTest, KeepsItsFacingWithUpdateRotationOff) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    const glm::quat facing = glm::angleAxis(glm::radians(-30.0f), glm::vec3(0, 1, 0));
    agent.transform().SetRotation(facing);
    agent.SetUpdateRotation(false);
    agent.SetDestination({10, 0, 5});
    t.Run(2.0f);
    // Shows that the agent really walked, so the unchanged facing isn't just that of an agent
    // standing still.
    EXPECT_GT(agent.transform().Position().x, -5.0f);
    // Exact equality: the rotation must be left alone, not written back almost the same.
    EXPECT_EQ(agent.transform().Rotation(), facing);
}

TEST(NavAgentTest, ASpeedChangeAppliesWhileWalking) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    // At these speeds the three runs cover at most 3 + 6 + 6 = 15 of the 36 units, so slowing down
    // for the goal can't disturb the readings.
    NavAgent& agent = t.AddAgent({-18, 0, 0});
    agent.SetSpeed(2.0f);
    agent.SetDestination({18, 0, 0});
    t.Run(1.5f);
    EXPECT_NEAR(glm::length(agent.Velocity()), 2.0f, 0.05f);
    agent.SetSpeed(6.0f);
    t.Run(1.0f);
    EXPECT_NEAR(glm::length(agent.Velocity()), 6.0f, 0.05f);
    // Measures real travel over a second, since the velocity reported could be right while the
    // object moves at another pace.
    const float x = agent.transform().Position().x;
    t.Run(1.0f);
    EXPECT_NEAR(agent.transform().Position().x - x, 6.0f, 0.1f);
}

TEST(NavAgentTest, StopsAtItsStoppingDistance) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    agent.SetStoppingDistance(2.0f);
    const glm::vec3 goal(5, 0, 0);
    agent.SetDestination(goal);
    ASSERT_TRUE(t.RunUntil([&] { return !agent.HasPath(); }, 10.0f));
    const float left = FlatDistance(agent.transform().Position(), goal);
    EXPECT_LE(left, 2.0f);
    // The lower bound catches an overshoot. At 3.5 m/s the agent covers 0.175 in the three frames
    // between crowd steps, so noticing the limit one step late still leaves more than 1.8.
    EXPECT_GT(left, 1.8f);
    EXPECT_NEAR(agent.RemainingDistance(), left, 0.05f);
}

TEST(NavAgentTest, PooledAgentWalksAgainFromWhereItIsPlaced) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    agent.SetDestination({10, 0, 0});
    t.Run(1.0f);

    // Deactivating must take the agent out of the crowd and drop its path, so that nothing steers
    // it while it is inactive.
    agent.gameObject().SetActive(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(t.world.CrowdAgentCount(), 0);
    t.Run(0.5f);

    const glm::vec3 spawn(5, 0, -12);
    // The object is placed before it is activated, and joining the crowd has to use this position.
    // Half a second later it must be exactly here, not drawn toward its old destination.
    agent.transform().SetPosition(spawn);
    agent.gameObject().SetActive(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath());
    t.Run(0.5f);
    EXPECT_EQ(agent.transform().Position(), spawn);

    const glm::vec3 goal(-5, 0, 12);
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(t.RunUntil([&] { return Arrived(agent, goal, 0.3f); }, 15.0f));
}

struct ExternalMoveCase {
    const char* name;
    glm::vec3 offset;
};

class NavAgentExternalMoveTest : public testing::TestWithParam<ExternalMoveCase> {};

TEST_P(NavAgentExternalMoveTest, MovingTheObjectTakesTheAgentAlong) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-10, 0, 0});
    const glm::vec3 goal(10, 0, 0);
    agent.SetDestination(goal);
    t.Run(1.0f);
    const glm::vec3 movedTo = agent.transform().Position() + GetParam().offset;
    agent.transform().SetPosition(movedTo);
    t.scene.Frame(NavTestScene::kFrame);
    // Allows one frame of walking, about 0.058 at 3.5 m/s, plus 0.01. Even the nudge of 0.5 is far
    // larger, so pulling the object back to its old place would fail.
    EXPECT_LT(FlatDistance(agent.transform().Position(), movedTo),
              agent.Speed() * NavTestScene::kFrame + 0.01f);
    EXPECT_TRUE(t.RunUntil([&] { return Arrived(agent, goal, 0.3f); }, 15.0f));
}

INSTANTIATE_TEST_SUITE_P(Cases, NavAgentExternalMoveTest,
                         testing::Values(ExternalMoveCase{"Nudged", {0, 0, 0.5f}},
                                         ExternalMoveCase{"Teleported", {-5, 0, 10}}),
                         [](const testing::TestParamInfo<ExternalMoveCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(NavAgentTest, AgentsWalkingAtEachOtherPass) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& a = t.AddAgent({-10, 0, 0}, "A");
    NavAgent& b = t.AddAgent({10, 0, 0}, "B");
    // Each goal is the other agent's starting point, so they meet head on along one line and must
    // give way to get past.
    const glm::vec3 goalA(10, 0, 0), goalB(-10, 0, 0);
    a.SetDestination(goalA);
    b.SetDestination(goalB);
    float closest = 100.0f;
    const bool both = t.RunUntil(
        [&] {
            closest = std::min(closest, FlatDistance(a.transform().Position(), b.transform().Position()));
            return Arrived(a, goalA, 0.3f) && Arrived(b, goalB, 0.3f);
        },
        20.0f);
    EXPECT_TRUE(both);
    EXPECT_GT(closest, 0.8f);  // radii 0.5 each: they side-step, not walk through
}

TEST(NavAgentTest, UnreachableDestinationEndsAtTheClosestReachablePoint) {
    NavTestScene t;
    // A closed room around the origin: its floor is a separate island of the mesh.
    ASSERT_TRUE(t.Bake({NavBox{glm::vec3(0, 0, 4), glm::vec3(4.5f, 1, 0.5f), 0},
                        NavBox{glm::vec3(0, 0, -4), glm::vec3(4.5f, 1, 0.5f), 0},
                        NavBox{glm::vec3(4, 0, 0), glm::vec3(0.5f, 1, 4.5f), 0},
                        NavBox{glm::vec3(-4, 0, 0), glm::vec3(0.5f, 1, 4.5f), 0}})
                    .Ok());
    NavAgent& agent = t.AddAgent({-15, 0, 0});
    // The call succeeds although no way leads inside; the agent goes as near as it can.
    ASSERT_TRUE(agent.SetDestination({0, 0, 0}));
    ASSERT_TRUE(t.RunUntil([&] { return !agent.HasPath(); }, 20.0f));
    const glm::vec3 end = agent.transform().Position();
    // The walls are centred 4 out and 0.5 thick on each side, so their outer face is at 4.5, and
    // the radius of 0.5 makes it 5.
    EXPECT_NEAR(FlatDistance(end, {0, 0, 0}), 5.0f, 0.4f);  // just outside the wall, a radius off
    t.Run(3.0f);
    // Once it has given up it must rest exactly, without trying again or jittering against the
    // wall.
    EXPECT_EQ(agent.transform().Position(), end);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
}

TEST(NavAgentTest, DestinationOffTheMeshEndsAtItsNearestPoint) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({0, 0, 0});
    ASSERT_TRUE(agent.SetDestination({100, 0, 3}));
    // The destination reported is the point on the mesh, not the 100 asked for; z stays at 3
    // because the nearest edge point lies straight across.
    EXPECT_NEAR(agent.Destination().x, 19.0f, 0.2f);  // the ground edge less a radius and the ledge
    ASSERT_TRUE(t.RunUntil([&] { return !agent.HasPath(); }, 20.0f));
    EXPECT_NEAR(agent.transform().Position().x, 19.0f, 0.3f);
    EXPECT_NEAR(agent.transform().Position().z, 3.0f, 0.3f);
}

TEST(NavAgentTest, AgentEnabledBeforeTheBakeJoinsOnceBaked) {
    NavTestScene t;
    NavAgent& agent = t.AddAgent({-5, 0, 5});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
    t.Run(0.5f);
    ASSERT_TRUE(t.Bake().Ok());
    // No frame runs between the bake and this check, so joining has to happen as part of the bake.
    EXPECT_TRUE(agent.IsOnNavMesh());
    const glm::vec3 goal(5, 0, 5);
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(t.RunUntil([&] { return Arrived(agent, goal, 0.3f); }, 10.0f));
}

TEST(NavAgentTest, ANewBakeKeepsAgentsOnTheirWay) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-8, 0, 0});
    const glm::vec3 goal(8, 0, 0);
    agent.SetDestination(goal);
    t.Run(0.5f);
    // The agent has walked less than 2 units by now, so it stands clear of the new wall, which
    // cuts the straight path it was following. It must find the way round without being given the
    // goal again.
    ASSERT_TRUE(t.Bake({kWall}).Ok());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_TRUE(t.RunUntil([&] { return Arrived(agent, goal, 0.3f); }, 20.0f));
}

// The same target asked for again after a bake lies on the new mesh, not where it was.
TEST(NavAgentTest, TheSameTargetAfterANewBakeIsFoundOnTheNewMesh) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& agent = t.AddAgent({-8, 0, 0});
    const glm::vec3 target(0, 0, 0);
    ASSERT_TRUE(agent.SetDestination(target));
    EXPECT_LT(FlatDistance(agent.Destination(), target), 0.1f);
    ASSERT_TRUE(t.Bake({kWall}).Ok());
    agent.ResetPath();
    ASSERT_TRUE(agent.SetDestination(target));
    // The target now lies inside the wall. An answer remembered from the old mesh would still be
    // near the origin, so the destination must match a fresh query.
    EXPECT_EQ(agent.Destination(), *t.world.FindNearest(target));
    // The wall reaches 1 unit to either side of x = 0, and the nearest point may be on either
    // side, hence the absolute value.
    EXPECT_GT(std::abs(agent.Destination().x), 1.0f);
    EXPECT_TRUE(t.RunUntil([&] { return Arrived(agent, agent.Destination(), 0.3f); }, 20.0f));
}

// A town larger than the bake expects: the crowd grows instead of turning agents away, and an
// agent already walking when it grows still gets where it was going.
TEST(NavAgentTest, AFullCrowdGrowsAndEveryAgentStillWalks) {
    NavTestScene t;
    NavBakeInput input = NavTestScene::Ground(20);
    // Five agents join in the end, so the crowd has to grow past this number while the first is
    // already under way.
    input.maxAgents = 2;
    ASSERT_TRUE(t.world.Bake(input).Ok());
    NavAgent& first = t.AddAgent({0, 0, -6}, "A");
    const glm::vec3 firstGoal(8, 0, -6);
    ASSERT_TRUE(first.SetDestination(firstGoal));
    t.Run(0.5f);
    std::vector<NavAgent*> agents{&first};
    constexpr float kLanes[] = {-3.0f, 0.0f, 3.0f, 6.0f};
    for (const float z : kLanes) agents.push_back(&t.AddAgent({-8.0f, 0.0f, z}));
    EXPECT_EQ(t.world.CrowdAgentCount(), 5);
    for (std::size_t i = 0; i < std::size(kLanes); ++i)
        ASSERT_TRUE(agents[i + 1]->SetDestination({8.0f, 0.0f, kLanes[i]}));
    EXPECT_TRUE(t.RunUntil(
        [&] { return std::ranges::all_of(agents, [](const NavAgent* agent) { return !agent->HasPath(); }); },
        20.0f));
    for (const NavAgent* agent : agents)
        EXPECT_LT(FlatDistance(agent->transform().Position(), agent->Destination()), 0.3f)
            << agent->gameObject().Name();
    // Growing is normal operation and must not leave a message in the log.
    EXPECT_TRUE(t.scene.GetLog().Lines().empty());
}

TEST(NavAgentTest, AWalkerGoesRoundAnAgentStandingInItsWay) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake().Ok());
    NavAgent& standing = t.AddAgent({0, 0, 0}, "Standing");
    NavAgent& walker = t.AddAgent({-10, 0, 0}, "Walker");
    // Lets both agents settle before the standing position is noted, as the later checks measure
    // from it.
    t.Run(1.0f);
    const glm::vec3 stand = standing.transform().Position();
    const glm::vec3 goal(10, 0, 0);
    walker.SetDestination(goal);
    float closest = 100.0f;
    ASSERT_TRUE(t.RunUntil(
        [&] {
            closest = std::min(closest, FlatDistance(walker.transform().Position(), stand));
            return Arrived(walker, goal, 0.3f);
        },
        20.0f));
    EXPECT_GT(closest, 0.8f);  // radii 0.5 each
    // The standing agent may be nudged a little, but must not be pushed out of the way to let the
    // walker through.
    EXPECT_LT(FlatDistance(standing.transform().Position(), stand), 0.3f);
}
