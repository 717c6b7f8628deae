#include "engine/nav/NavAgent.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/YawTurn.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

// Closer than this the agent has arrived, whatever its stopping distance.
constexpr float kArrivalDistance = 0.1f;
// Object moves from outside up to this far slide the agent along the mesh and keep its path;
// longer ones place it anew.
constexpr float kSlideReach = 1.0f;
// Below this the object counts as not moved from outside (world positions round-trip
// through parent matrices).
constexpr float kMoveTolerance = 1e-3f;
// Slower than this the agent does not turn: the direction of a crawl is noise.
constexpr float kTurnMinSpeed = 0.1f;
// Closing in on its goal slower than this for kStallTime, the agent gets no closer.
constexpr float kStallSpeed = 0.05f;
constexpr float kStallTime = 0.25f;
// Frames between the crowd's checks for a shortcut past the next corner. A raycast each frame
// was a large share of a walking agent's step; a few frames late, the shortcut is the same.
constexpr int kShortcutInterval = 6;
// Rotations this close (a tenth of a degree) count as the same: a rotation set on an object
// with a parent reads back a few rounding steps off.
constexpr float kSameRotation = 1.0f - 1e-6f;

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

float SpeedTowardNextCorner(const dtCrowdAgent& agent) {
    const float* next = agent.ncorners > 0 ? agent.cornerVerts : agent.corridor.getTarget();
    const glm::vec2 toward(next[0] - agent.npos[0], next[2] - agent.npos[2]);
    const float length = glm::length(toward);
    if (length < 1e-4f) return 0.0f;
    return glm::dot(glm::vec2(agent.vel[0], agent.vel[2]), toward) / length;
}

bool SamePoint(const NavPoint& a, const NavPoint& b) {
    return a.polygon == b.polygon && glm::distance(a.position, b.position) <= kMoveTolerance;
}

// Length of the agent's path through its corridor's corners to the corridor's end.
float PathLength(const dtCrowdAgent& agent) {
    glm::vec3 from = ToVec(agent.npos);
    float length = 0.0f;
    for (int i = 0; i < agent.ncorners; ++i) {
        const glm::vec3 corner = ToVec(agent.cornerVerts + 3 * static_cast<std::ptrdiff_t>(i));
        length += glm::distance(from, corner);
        from = corner;
    }
    const bool endsAtGoal =
        agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!endsAtGoal) length += glm::distance(from, ToVec(agent.corridor.getTarget()));
    return length;
}

}  // namespace

NavAgent::NavAgent() : Component(Ticks::None) {}

bool NavAgent::SetDestination(glm::vec3 target) {
    if (!IsOnNavMesh()) return false;
    const NavPoint point = SnapTarget(target);
    if (state_ != PathState::None && SamePoint(point, destination_)) return true;
    destination_ = point;
    state_ = PathState::Moving;
    return true;
}

glm::vec3 NavAgent::Destination() const {
    return state_ == PathState::None ? transform().Position() : destination_.position;
}

void NavAgent::ResetPath() {
    state_ = PathState::None;
}

bool NavAgent::Warp(glm::vec3 position) {
    const auto point = IsOnNavMesh() ? world_->Snap(position) : std::nullopt;
    if (!point) {
        transform().SetPosition(position);
        return false;
    }
    PlaceAt(*point);
    transform().SetPosition(crowdPosition_);
    objectPosition_ = transform().Position();
    return true;
}

void NavAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
}

float NavAgent::RemainingDistance() const {
    if (!IsOnNavMesh() || state_ == PathState::None) return 0.0f;
    const dtCrowdAgent& agent = *world_->Crowd().getAgent(crowdIndex_);
    if (state_ == PathState::Moving && crowdHasTarget_ && agent.targetState == DT_CROWDAGENT_TARGET_VALID)
        return PathLength(agent);
    return glm::distance(crowdPosition_, destination_.position);
}

glm::vec3 NavAgent::Velocity() const {
    if (!IsOnNavMesh()) return glm::vec3(0.0f);
    return ToVec(world_->Crowd().getAgent(crowdIndex_)->vel);
}

void NavAgent::SetSpeed(float speed) {
    if (speed == speed_) return;
    speed_ = speed;
    ApplyParameters();
}

void NavAgent::SetAcceleration(float acceleration) {
    if (acceleration == acceleration_) return;
    acceleration_ = acceleration;
    ApplyParameters();
}

void NavAgent::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ApplyParameters();
}

void NavAgent::SetHeight(float height) {
    if (height == height_) return;
    height_ = height;
    ApplyParameters();
}

void NavAgent::OnEnable() {
    world_ = &scene().System<NavMeshWorld>();
    world_->Register(*this);
}

void NavAgent::OnDisable() {
    // A pooled agent comes back with no path, free to move.
    state_ = PathState::None;
    stopped_ = false;
    world_->Unregister(*this);
}

void NavAgent::JoinCrowd() {
    if (IsOnNavMesh() || !world_->IsBaked()) return;
    const glm::vec3 here = transform().Position();
    const NavPoint start = *world_->Snap(here);
    dtCrowdAgentParams params{};
    FillParameters(params);
    crowdIndex_ = world_->Crowd().addAgent(&start.position.x, &params);
    if (crowdIndex_ < 0) {
        // Full: the bigger crowd takes every agent in, this one too.
        world_->GrowCrowd();
        return;
    }
    crowdPosition_ = ToVec(world_->Crowd().getAgent(crowdIndex_)->npos);
    objectPosition_ = here;
    crowdHasTarget_ = false;
    hasSnappedTarget_ = false;
    // After a new bake the old destination's polygon is gone: find it on the new mesh.
    if (state_ != PathState::None) destination_ = *world_->Snap(destination_.position);
}

void NavAgent::LeaveCrowd() {
    if (!IsOnNavMesh()) return;
    world_->Crowd().removeAgent(crowdIndex_);
    crowdIndex_ = -1;
    crowdHasTarget_ = false;
}

void NavAgent::BeforeCrowdUpdate() {
    if (!IsOnNavMesh()) return;
    const glm::vec3 here = transform().Position();
    if (glm::distance(here, objectPosition_) > kMoveTolerance) FollowExternalMove(here);
    SyncTarget();
    PlanCrowdWork();
}

void NavAgent::AfterCrowdUpdate(float dt, float frameTime) {
    if (!IsOnNavMesh()) return;
    const dtCrowdAgent& agent = *world_->Crowd().getAgent(crowdIndex_);
    if (crowdHasTarget_) TrackTarget(agent, dt);
    const glm::vec3 now = ToVec(agent.npos);
    if (now != crowdPosition_ || coasted_) {
        crowdPosition_ = now;
        transform().SetPosition(now);
        objectPosition_ = transform().Position();
    }
    coasted_ = false;
    if (updateRotation_) TurnTowardMovement(ToVec(agent.vel), frameTime);
}

// Between the crowd's steps a walker goes on at its velocity; the next step puts it where the
// crowd has it. An object moved from outside meanwhile stays put for the step to follow.
void NavAgent::Coast(float dt) {
    if (!IsOnNavMesh() || !crowdHasTarget_ || state_ != PathState::Moving || stopped_) return;
    const glm::vec3 velocity = ToVec(world_->Crowd().getAgent(crowdIndex_)->vel);
    if (velocity == glm::vec3(0.0f)) return;
    const glm::vec3 here = transform().Position();
    if (glm::distance(here, objectPosition_) > kMoveTolerance) return;
    transform().SetPosition(here + velocity * dt);
    objectPosition_ = transform().Position();
    coasted_ = true;
    // The velocity holds till the next step: only a turn still under way goes on.
    if (updateRotation_ && turning_) TurnTowardMovement(velocity, dt);
}

void NavAgent::FillParameters(dtCrowdAgentParams& params) const {
    const float reach = std::max(radius_, 0.1f);
    params.radius = radius_;
    params.height = height_;
    params.maxAcceleration = acceleration_;
    params.maxSpeed = speed_;
    params.collisionQueryRange = reach * 12.0f;
    params.pathOptimizationRange = reach * 30.0f;
    // No separation: it keeps agents with a shared goal from ever reaching it.
    params.separationWeight = 0.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS;
    if (optimizesPath_) params.updateFlags |= DT_CROWD_OPTIMIZE_TOPO;
    if (seeksShortcut_) params.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
    if (avoids_) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    params.userData = nullptr;
}

void NavAgent::ApplyParameters() {
    if (!IsOnNavMesh()) return;
    dtCrowdAgentParams params{};
    FillParameters(params);
    world_->Crowd().updateAgentParameters(crowdIndex_, &params);
}

// The crowd moves its agents itself: an agent is placed by taking it out and putting it back,
// at rest and with no target.
void NavAgent::PlaceAtRest(glm::vec3 position) {
    dtCrowd& crowd = world_->Crowd();
    crowd.removeAgent(crowdIndex_);
    crowdHasTarget_ = false;
    dtCrowdAgentParams params{};
    FillParameters(params);
    crowdIndex_ = crowd.addAgent(&position.x, &params);  // a slot was just freed
    crowdPosition_ = ToVec(crowd.getAgent(crowdIndex_)->npos);
}

void NavAgent::PlaceAt(const NavPoint& point) {
    PlaceAtRest(point.position);
    if (state_ == PathState::Arrived) state_ = PathState::Moving;
}

// The object was moved by someone else (game code, physics): the agent goes with it, and a
// walker asks again for its destination from there. The object stays where it was put until
// the agent moves again. A short move keeps an arrived agent where it was put.
void NavAgent::FollowExternalMove(glm::vec3 position) {
    objectPosition_ = position;
    const NavPoint point = *world_->Snap(position);
    if (glm::distance(position, crowdPosition_) > kSlideReach)
        PlaceAt(point);
    else
        PlaceAtRest(point.position);
}

// Tells the crowd what the agent wants now. Commands only change the agent's own state, so
// a frame's ResetPath followed by SetDestination to the same point keeps the agent going.
void NavAgent::SyncTarget() {
    const bool wantsToWalk = state_ == PathState::Moving && !stopped_;
    if (!wantsToWalk) {
        if (!crowdHasTarget_) return;
        // Carried along since the crowd's step, it stops where it stands, not where the step left it.
        if (coasted_)
            FollowExternalMove(objectPosition_);
        else
            Halt();
        return;
    }
    if (crowdHasTarget_ && SamePoint(crowdTarget_, destination_)) return;
    if (!world_->Crowd().requestMoveTarget(crowdIndex_, static_cast<dtPolyRef>(destination_.polygon),
                                           &destination_.position.x)) {
        state_ = PathState::None;
        Halt();
        return;
    }
    crowdHasTarget_ = true;
    crowdTarget_ = destination_;
    stalledTime_ = 0.0f;
    pathBent_ = false;
}

// Only a walking agent needs the crowd's costlier work. Avoidance, the most of a step: a
// standing agent would pick standing still anyway (others steer round it, and the crowd
// still pushes apart those who touch), and with no other agent in reach its path already
// keeps its radius from every wall. A shortcut past the next corner is looked for on a
// walk's first frame and every kShortcutInterval after. A corridor planned in one piece is
// already the shortest way: the crowd re-plans it now and then only once it may have bent.
void NavAgent::PlanCrowdWork() {
    const bool avoid = crowdHasTarget_ && world_->Crowd().getAgent(crowdIndex_)->nneis > 0;
    shortcutCountdown_ = crowdHasTarget_ ? shortcutCountdown_ - 1 : 0;
    const bool seek = crowdHasTarget_ && shortcutCountdown_ <= 0;
    if (seek) shortcutCountdown_ = kShortcutInterval;
    pathBent_ = pathBent_ || avoid;
    const bool optimize = crowdHasTarget_ && pathBent_;
    if (avoid == avoids_ && seek == seeksShortcut_ && optimize == optimizesPath_) return;
    avoids_ = avoid;
    seeksShortcut_ = seek;
    optimizesPath_ = optimize;
    ApplyParameters();
}

// Arrival ends the walk. An unreachable destination leaves a path to the closest reachable
// point, so the agent arrives there and stays: the crowd does not retry for ever.
void NavAgent::TrackTarget(const dtCrowdAgent& agent, float dt) {
    if (agent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        state_ = PathState::None;
        Halt();
        return;
    }
    if (agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
        agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH)
        pathBent_ = true;
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return;
    const float remaining = PathLength(agent);
    // Avoidance keeps an agent a little off the mesh's edge, and others can stand on its
    // goal: no headway within a radius of it for a while counts as there.
    const bool stalled = remaining <= radius_ && SpeedTowardNextCorner(agent) < kStallSpeed;
    stalledTime_ = stalled ? stalledTime_ + dt : 0.0f;
    if (remaining <= std::max(stoppingDistance_, kArrivalDistance) || stalledTime_ >= kStallTime) {
        state_ = PathState::Arrived;
        Halt();
    }
}

// Stops at once where the crowd has the agent: the crowd would brake at its acceleration.
void NavAgent::Halt() {
    PlaceAtRest(ToVec(world_->Crowd().getAgent(crowdIndex_)->npos));
}

// On the mesh a snap always finds a point.
NavPoint NavAgent::SnapTarget(glm::vec3 target) {
    if (!hasSnappedTarget_ || target != snappedTarget_) {
        snappedTarget_ = target;
        snappedPoint_ = *world_->Snap(target);
        hasSnappedTarget_ = true;
    }
    return snappedPoint_;
}

// A frame's worth of turning, every frame: between the crowd's steps too, so turns stay smooth.
// While the object keeps the rotation the agent left it at, the yaw it turned to holds: only
// a turn from outside has it worked out from the rotation again.
void NavAgent::TurnTowardMovement(glm::vec3 velocity, float dt) {
    turning_ = false;
    if (velocity.x * velocity.x + velocity.z * velocity.z < kTurnMinSpeed * kTurnMinSpeed) return;
    // Between the crowd's steps the velocity holds: so does its heading.
    if (velocity != headingOf_) {
        headingOf_ = velocity;
        heading_ = glm::degrees(std::atan2(velocity.x, velocity.z));
    }
    const glm::quat rotation = transform().Rotation();
    if (std::abs(glm::dot(rotation, turnedTo_)) < kSameRotation) {
        const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
        yaw_ = glm::degrees(std::atan2(forward.x, forward.z));
        turnedTo_ = rotation;
    }
    const float next = TurnYawToward(yaw_, heading_, angularSpeed_ * dt);
    if (next == yaw_) return;
    turning_ = true;
    turnedTo_ = glm::angleAxis(glm::radians(next - yaw_), glm::vec3(0.0f, 1.0f, 0.0f)) * rotation;
    yaw_ = next;
    transform().SetRotation(turnedTo_);
}
