#include "engine/nav/CrowdParking.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <algorithm>

namespace {

bool IsZero(const float* v) {
    return v[0] == 0.0f && v[1] == 0.0f && v[2] == 0.0f;
}

bool SameLevel(const dtCrowdAgent& a, const dtCrowdAgent& b) {
    return dtMathFabsf(a.npos[1] - b.npos[1]) < (a.params.height + b.params.height) / 2.0f;
}

// The crowd's own test for counting `other` among the viewer's neighbours.
bool Sees(const dtCrowdAgent& viewer, const dtCrowdAgent& other, float distanceSqr) {
    return distanceSqr <= dtSqr(viewer.params.collisionQueryRange) && SameLevel(viewer, other);
}

// Standing still with no target, on a one-polygon corridor at its own position and with its
// wall boundary up to date: the crowd's step would leave it exactly as it is.
bool IsSettled(const dtCrowdAgent& agent) {
    const float boundaryReach = agent.params.collisionQueryRange * 0.25f;
    return agent.state == DT_CROWDAGENT_STATE_WALKING && agent.targetState == DT_CROWDAGENT_TARGET_NONE &&
           IsZero(agent.vel) && IsZero(agent.dvel) && IsZero(agent.nvel) &&
           agent.corridor.getPathCount() == 1 &&
           std::equal(agent.npos, agent.npos + 3, agent.corridor.getPos()) &&
           dtVdist2DSqr(agent.npos, agent.boundary.getCenter()) <= dtSqr(boundaryReach);
}

// Twice the radius and a frame's run at twice the speed: the crowd's push and an agent's step
// each stay well within that, so two agents farther apart than the sum of theirs stay apart.
float TouchReach(const dtCrowdAgent& agent, float dt) {
    return 2.0f * agent.params.radius + 2.0f * agent.params.maxSpeed * dt;
}

}  // namespace

void CrowdParking::Park(dtCrowd& crowd, std::span<const int> slots, float dt) {
    members_.clear();
    parked_.clear();
    missing_.clear();
    // Sized once for the crowd: frames allocate nothing.
    members_.reserve(slots.size());
    parked_.reserve(slots.size());
    missing_.reserve(slots.size());
    bool anySettled = false;
    float farthest = 0.0f;
    for (const int slot : slots) {
        dtCrowdAgent* agent = crowd.getEditableAgent(slot);
        const bool settled = IsSettled(*agent);
        const float reach = TouchReach(*agent, dt);
        anySettled = anySettled || settled;
        farthest = std::max({farthest, agent->params.collisionQueryRange, 2.0f * reach});
        members_.push_back({agent, reach, settled, false, 0});
    }
    if (!anySettled) return;
    farSqr_ = dtSqr(farthest);
    for (Member& m : members_)
        if (m.settled) Decide(m);
    for (Member& m : members_) {
        if (!m.parked) continue;
        m.agent->active = false;
        m.agent->nneis = std::min(m.neighbours, DT_CROWDAGENT_MAX_NEIGHBOURS);
        // The crowd's path check counts the time since a replan for every walking agent.
        m.agent->targetReplanTime += dt;
        parked_.push_back(m.agent);
    }
    if (parked_.empty()) return;
    for (Member& m : members_) {
        if (!m.settled || m.parked) continue;
        m.neighbours = CountParkedNeighbours(m);
        if (m.neighbours > 0) missing_.push_back(&m);
    }
}

void CrowdParking::Unpark() {
    for (dtCrowdAgent* agent : parked_) agent->active = true;
    for (const Member* m : missing_)
        m->agent->nneis = std::min(m->agent->nneis + m->neighbours, DT_CROWDAGENT_MAX_NEIGHBOURS);
}

// Parks the standing agent unless another may push it or, not standing itself, would count
// it as a neighbour; counts its own neighbours meanwhile. The count matters only to a parked
// agent: the first other that keeps it in the step ends the look.
void CrowdParking::Decide(Member& standing) const {
    const dtCrowdAgent& self = *standing.agent;
    standing.parked = false;
    int neighbours = 0;
    for (const Member& other : members_) {
        if (&other == &standing) continue;
        const float distanceSqr = dtVdist2DSqr(self.npos, other.agent->npos);
        if (distanceSqr > farSqr_) continue;
        const bool touches =
            distanceSqr < dtSqr(standing.touchReach + other.touchReach) && SameLevel(self, *other.agent);
        if (touches || (!other.settled && Sees(*other.agent, self, distanceSqr))) return;
        if (Sees(self, *other.agent, distanceSqr)) ++neighbours;
    }
    standing.parked = true;
    standing.neighbours = neighbours;
}

int CrowdParking::CountParkedNeighbours(const Member& viewer) const {
    int count = 0;
    for (const Member& other : members_)
        if (other.parked &&
            Sees(*viewer.agent, *other.agent, dtVdist2DSqr(viewer.agent->npos, other.agent->npos)))
            ++count;
    return count;
}
