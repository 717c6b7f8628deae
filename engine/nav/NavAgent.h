#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/nav/NavPoint.h"
#include "engine/scene/Component.h"

class NavMeshWorld;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

// Walks its object over the scene's navigation mesh (NavMeshWorld). The crowd owns the
// agent's position: at each of the crowd's steps the agent puts its object there, and between
// steps a walker's object goes on at its velocity. With updateRotation it turns the object
// toward its movement at angularSpeed, every frame. Moving the object from outside moves the
// agent with it. Deactivating the object takes the agent out of the crowd and forgets its
// path; activating it again puts it back where the object stands.
class NavAgent : public Component {
  public:
    NavAgent();

    // Heads for the mesh point nearest to target. False while the agent is off the mesh
    // (disabled, or no mesh baked yet). Setting the current destination again changes nothing.
    bool SetDestination(glm::vec3 target);
    // The point it heads for or has reached; where it stands when it has none.
    glm::vec3 Destination() const;
    // Forgets the destination; the agent stops where it is.
    void ResetPath();
    // Jumps to the mesh point nearest to position at once and keeps heading for its
    // destination. Off the mesh it only moves the object, and the agent joins there later.
    bool Warp(glm::vec3 position);
    // A stopped agent keeps its path but stands still until released.
    void SetStopped(bool stopped);
    bool IsStopped() const { return stopped_; }
    // Heading for a destination it has not reached yet. An unreachable destination ends at
    // the closest reachable point.
    bool HasPath() const { return state_ == PathState::Moving; }
    // Along the path while walking; straight to the destination otherwise.
    float RemainingDistance() const;
    glm::vec3 Velocity() const;
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }

    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    // Degrees per second.
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    // The agent counts as arrived this close to its destination.
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    bool UpdateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool on) { updateRotation_ = on; }
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavMeshWorld;
    enum class PathState : std::uint8_t { None, Moving, Arrived };

    // Called by the world.
    void JoinCrowd();
    void LeaveCrowd();
    void BeforeCrowdUpdate();
    // dt is the time the crowd's step covered; frameTime that of this frame.
    void AfterCrowdUpdate(float dt, float frameTime);
    void Coast(float dt);

    void FillParameters(dtCrowdAgentParams& params) const;
    void ApplyParameters();
    void PlaceAtRest(glm::vec3 position);
    void PlaceAt(const NavPoint& point);
    void FollowExternalMove(glm::vec3 position);
    void SyncTarget();
    void PlanCrowdWork();
    void TrackTarget(const dtCrowdAgent& agent, float dt);
    void Halt();
    void TurnTowardMovement(glm::vec3 velocity, float dt);
    NavPoint SnapTarget(glm::vec3 target);

    NavMeshWorld* world_ = nullptr;
    int crowdIndex_ = -1;  // slot in the crowd; slots change when the agent is placed anew
    PathState state_ = PathState::None;
    NavPoint destination_;
    // Routines re-aim at the same point every frame: the last target asked for and its mesh
    // point spare a nearest-polygon search each time. Forgotten with the mesh it lies on.
    bool hasSnappedTarget_ = false;
    glm::vec3 snappedTarget_{0.0f};
    NavPoint snappedPoint_;
    bool stopped_ = false;
    bool crowdHasTarget_ = false;  // the crowd was asked to walk to crowdTarget_
    NavPoint crowdTarget_;
    glm::vec3 crowdPosition_{0.0f};               // the crowd's position of the agent at the last sync
    glm::vec3 objectPosition_{0.0f};              // the object's position at the last sync
    bool coasted_ = false;                        // carried along since the crowd's last step
    bool turning_ = false;                        // the last turn toward the movement did not reach it
    glm::vec3 headingOf_{0.0f};                   // the velocity whose heading was last worked out
    float heading_ = 0.0f;                        // its heading in degrees
    glm::quat turnedTo_{0.0f, 0.0f, 0.0f, 0.0f};  // the rotation the agent last left its object at
    float yaw_ = 0.0f;                            // and that rotation's yaw in degrees
    float stalledTime_ = 0.0f;                    // seconds without headway close to the goal
    bool avoids_ = false;                         // the crowd samples avoidance in this frame's step
    bool seeksShortcut_ = false;                  // the crowd checks for a shortcut in this frame's step
    int shortcutCountdown_ = 0;                   // frames until it checks again
    // Its corridor may have left the shortest way since it was planned (it avoided others, was
    // moved from outside, or its path came in pieces): the crowd re-plans it now and then.
    bool pathBent_ = false;
    bool optimizesPath_ = false;  // the crowd re-plans the corridor in this frame's step

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool updateRotation_ = true;
};
