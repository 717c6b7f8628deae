/*
 * Runs two identical crowds side by side, one plain and one that parks agents around each Detour
 * update, and demands that they match after every frame. Some agents only stand, while others walk
 * past, halt among them and walk back, so parking has to follow the changing surroundings. Both
 * crowds get the same orders on the same frames, so any difference comes from the parking.
 */
#include "engine/nav/CrowdParking.h"

#include <gtest/gtest.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cstring>
#include <glm/vec3.hpp>
#include <numeric>
#include <vector>

#include "engine/nav/DetourHandles.h"
#include "engine/nav/NavMeshBaker.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Standing agents alone, side by side, touching, and by the walkers' way; walkers that pass
// them, stop among them and set off again.
struct Agent {
    glm::vec3 start;
    bool walks;
    // Used by walkers only; the standing entries leave it at zero.
    glm::vec3 goal{0.0f};
};
const std::vector<Agent> kAgents = {
    {{-15, 0, -15}, false},
    {{15, 0, 15}, false},
    {{12, 0, -12}, false},
    {{13, 0, -12}, false},
    {{5, 0, 5}, false},
    {{5.6f, 0, 5.2f}, false},
    {{0, 0, 1}, false},
    {{-12, 0, 0}, true, {12, 0, 0}},
    {{0, 0, -14}, true, {1, 0, 14}},
    {{14, 0, -6}, true, {-14, 0, 4}},
};

// One crowd on the shared mesh with the agents above.
class TestCrowd {
  public:
    TestCrowd(dtNavMesh& mesh, dtNavMeshQuery& query) : crowd_(dtAllocCrowd()), query_(&query) {
        // Room for 16 agents, more than kAgents holds, so each addAgent call finds a free slot.
        crowd_->init(16, 1.5f, &mesh);
        for (const Agent& a : kAgents) {
            dtCrowdAgentParams params{};
            params.radius = 0.5f;
            params.height = 2.0f;
            params.maxAcceleration = 8.0f;
            params.maxSpeed = 3.5f;
            params.collisionQueryRange = 6.0f;
            params.pathOptimizationRange = 15.0f;
            params.updateFlags =
                DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
            // Slots are stored in kAgents order, so index i means the same agent in the table and
            // in both crowds.
            slots_.push_back(crowd_->addAgent(&a.start.x, &params));
        }
    }

    void Send(std::size_t i, glm::vec3 goal) {
        const float extents[3] = {2, 2, 2};
        dtPolyRef ref = 0;
        float nearest[3];
        // A move target needs a polygon as well as a point, so the goal is snapped to the nearest
        // one within 2 units on each axis.
        query_->findNearestPoly(&goal.x, extents, crowd_->getFilter(0), &ref, nearest);
        crowd_->requestMoveTarget(slots_[i], ref, nearest);
    }
    // Stops a walker dead, as a navigation agent does on arrival.
    void Halt(std::size_t i) {
        crowd_->resetMoveTarget(slots_[i]);
        dtCrowdAgent& agent = *crowd_->getEditableAgent(slots_[i]);
        // Clearing the target does not clear the current velocity, and the agent would coast on
        // without this.
        std::fill_n(agent.vel, 3, 0.0f);
        std::fill_n(agent.dvel, 3, 0.0f);
        std::fill_n(agent.nvel, 3, 0.0f);
    }
    void Step(CrowdParking* parking) {
        // Parking must surround the update: agents are parked just before it and restored right
        // after, so Get sees the full crowd between steps. A null pointer gives the plain run.
        if (parking) parking->Park(*crowd_, slots_, kFrame);
        crowd_->update(kFrame, nullptr);
        if (parking) parking->Unpark();
    }
    const dtCrowdAgent& Get(std::size_t i) const { return *crowd_->getAgent(slots_[i]); }

  private:
    CrowdHandle crowd_;
    // Borrowed from the caller, so the query must outlive this object.
    dtNavMeshQuery* query_;
    std::vector<int> slots_;
};

// Position and velocity are compared byte by byte, so even a rounding difference counts.
// Neighbours, path corners and the replan timer are included because a difference there could
// change the movement only some frames later.
bool SameState(const dtCrowdAgent& a, const dtCrowdAgent& b) {
    return std::memcmp(a.npos, b.npos, sizeof a.npos) == 0 && std::memcmp(a.vel, b.vel, sizeof a.vel) == 0 &&
           a.nneis == b.nneis && a.targetState == b.targetState && a.ncorners == b.ncorners &&
           a.targetReplanTime == b.targetReplanTime;
}

}  // namespace

TEST(CrowdParkingTest, EveryAgentEndsEachUpdateAsIfNoneWereParked) {
    NavBakeInput input;
    input.ground.push_back({glm::vec3(0), glm::vec3(20, 0, 20), 0});
    input.obstacles.push_back({glm::vec3(-4, 0, 8), glm::vec3(2, 1, 2), 0});
    const BakedNavMesh baked = NavMeshBaker::Bake(input);
    ASSERT_TRUE(baked.result.Ok()) << baked.result.error;
    NavQueryHandle query(dtAllocNavMeshQuery());
    ASSERT_TRUE(dtStatusSucceed(query->init(baked.mesh.get(), 512)));
    // The crowds share the mesh and the query but own their agents. Declared last, they are
    // destroyed before both.
    TestCrowd plain(*baked.mesh, *query), parked(*baked.mesh, *query);
    CrowdParking parking;

    int parkedFrames = 0, fewerParked = 0;
    for (int frame = 0; frame < 900; ++frame) {
        for (std::size_t i = 0; i < kAgents.size(); ++i) {
            if (!kAgents[i].walks) continue;
            // Walk, stand for a while among the others, walk back.
            if (frame == 0) plain.Send(i, kAgents[i].goal), parked.Send(i, kAgents[i].goal);
            // The walkers halt after 400 frames, about 6.7 s, and stand for 120 frames, or 2 s.
            if (frame == 400) plain.Halt(i), parked.Halt(i);
            if (frame == 520) plain.Send(i, kAgents[i].start), parked.Send(i, kAgents[i].start);
        }
        plain.Step(nullptr);
        parked.Step(&parking);
        const int standing = static_cast<int>(
            std::count_if(kAgents.begin(), kAgents.end(), [](const Agent& a) { return !a.walks; }));
        // Read after Unpark has run, so the count must still describe the last Park.
        parkedFrames += parking.ParkedCount() > 0;
        fewerParked += parking.ParkedCount() > 0 && parking.ParkedCount() < standing;
        // Checking every frame stops the test at the first difference and names the agent and
        // frame.
        for (std::size_t i = 0; i < kAgents.size(); ++i)
            ASSERT_TRUE(SameState(plain.Get(i), parked.Get(i))) << "agent " << i << " at frame " << frame;
    }
    // Without these minimums the test would also pass if nothing were ever parked.
    EXPECT_GT(parkedFrames, 600);
    EXPECT_GT(fewerParked, 100);  // some stood in the others' reach and stayed in
}
