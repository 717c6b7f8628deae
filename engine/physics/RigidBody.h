#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsBodyInfo.h"
#include "engine/physics/RigidBodyConstraints.h"
#include "engine/scene/Component.h"
#include "engine/scene/TransformListener.h"

class btCompoundShape;
class btRigidBody;
class Collider;
class PhysicsWorld;

// A body the simulation moves (dynamic) or the game moves through its transform
// (kinematic). Its shape is the compound of the solid colliders on its object and on
// children without a nearer rigid body (a lone collider at the origin is used as it is);
// the centre of mass is the object's origin.
// A dynamic body writes its pose to the transform after each step; writing the transform
// teleports it (velocity kept). While the object is inactive the body is out of the world;
// it comes back at rest.
class RigidBody final : public Component, private TransformListener {
  public:
    explicit RigidBody(float mass = 1.0f);
    ~RigidBody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool IsKinematic() const { return kinematic_; }
    // Switching either way leaves the body at rest.
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Drag d scales the speed by 1 / (1 + d * step) every step.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    RigidBodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidBodyConstraints constraints);

    glm::vec3 Velocity() const;
    // Ignored on a kinematic body, whose velocity follows its moves.
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 angularVelocity);
    // Both act at the next physics step; ignored while kinematic or out of the world.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Collider;
    friend class PhysicsWorld;
    friend struct PhysicsBodyInfo;

    void OnTransformChanged() override;
    bool InWorld() const { return inWorld_; }
    Collider* PartAt(int index) const;
    void AddPart(Collider& part);
    void RemovePart(Collider& part);
    void AddCarriedTrigger(Collider& trigger);
    void RemoveCarriedTrigger(Collider& trigger);
    void EnterWorld();
    // Builds the compound afresh from the parts, as after a part moved within the body.
    void RebuildShape();
    // A lone collider at the body's origin is used as it is, not through the compound.
    bool UsesLonePart() const;
    // One surface per body: its first solid collider's.
    PhysicsMaterial Surface() const;
    void UpdateMassProperties();
    void ApplySettings();
    void RefreshColliders();
    void ClearMotion();
    // Steps of the world's loop, in order.
    void SyncMoved();
    void ApplyPendingForces();
    void MatchCarriedTriggersToSleep();
    void WriteBack();
    void Forget();

    float mass_;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidBodyConstraints constraints_ = RigidBodyConstraints::None;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    PhysicsBodyInfo info_;
    std::vector<Collider*> parts_;            // in compound child order
    std::vector<Collider*> carriedTriggers_;  // triggers with bodies of their own that follow this one
    // Kept between refreshes so that enabling a pooled body allocates nothing.
    std::vector<Collider*> refreshBuffer_;
    std::vector<float> partVolumes_;  // shares of the mass, in part order
    glm::vec3 pendingForce_{0.0f};
    glm::vec3 pendingImpulse_{0.0f};
    glm::vec3 pendingTorque_{0.0f};
    glm::vec3 pendingTorqueImpulse_{0.0f};
    glm::vec3 pendingSpin_{0.0f};
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool inWorld_ = false;
    bool moveQueued_ = false;
    bool forcesQueued_ = false;
    bool listening_ = false;
};
