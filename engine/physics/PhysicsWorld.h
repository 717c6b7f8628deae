#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/BroadphaseFilter.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/scene/SceneSystem.h"

class btBroadphaseInterface;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class Collider;
class RigidBody;
class Scene;
class TriggerDispatcher;
struct PhysicsBodyInfo;

// The scene's Bullet world. Each FixedStep: transforms moved by code since the last step
// are synced (only those, so a standing scene costs nothing), forces are applied, Bullet
// takes one step of exactly the physics step, dynamic bodies write their poses to their
// transforms, and the trigger events go out (see TriggerTracker for who hears what, and
// when the exits of a collider that was disabled, deactivated or destroyed arrive).
// Same inputs, same results.
class PhysicsWorld final : public SceneSystem {
  public:
    static constexpr std::uint32_t kAllLayers = ~std::uint32_t{0};

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(float step) override;

    glm::vec3 Gravity() const { return gravity_; }
    void SetGravity(glm::vec3 gravity);
    // Layers are 0..31; others throw std::out_of_range. Takes effect at the next step.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return layers_.Collide(a, b); }

    // Nearest collider on a layer of the mask along the ray; triggers only when asked.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      std::uint32_t layerMask = kAllLayers, bool hitTriggers = false);

    std::uint64_t StepCount() const { return steps_; }
    int BodyCount() const;
    std::size_t TriggerPairCount() const { return triggers_.PairCount(); }

  private:
    friend class Collider;
    friend class RigidBody;

    std::uint32_t NextColliderId() { return ++lastColliderId_; }
    // A collider's own body; it is kept awake for its first step.
    void AddBody(PhysicsBodyInfo& info);
    void RemoveBody(PhysicsBodyInfo& info);
    void BodyMoved(PhysicsBodyInfo& info);
    void AddRigidBody(RigidBody& body);
    void RemoveRigidBody(RigidBody& body);
    void RigidBodyChanged(RigidBody& body);
    void RigidBodyShapeSwapped(RigidBody& body);
    void QueueMove(Collider& collider) { movedColliders_.push_back(&collider); }
    void QueueMove(RigidBody& body) { movedBodies_.push_back(&body); }
    void QueueForces(RigidBody& body) { forcedBodies_.push_back(&body); }
    void ColliderLeft(Collider& collider);
    void ForgetCollider(Collider& collider);
    void DeliverExitsOf(const Collider& collider) { triggers_.DeliverExitsOf(collider); }
    bool IsWritingBack(const RigidBody* body) const { return body && body == writingBack_; }

    void WakeForStep(PhysicsBodyInfo& info);
    void RefreshProxies();
    void SyncMoved();
    void ApplyPendingForces();
    void MatchCarriedTriggersToSleep();
    void SettleWokenBodies();
    void WriteBack();

    LayerMatrix layers_;
    BroadphaseFilter filter_{layers_};
    TriggerTracker triggers_;  // before the dispatcher, which reports to it
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<TriggerDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Collider*> movedColliders_;
    std::vector<RigidBody*> movedBodies_;
    std::vector<RigidBody*> forcedBodies_;
    std::vector<RigidBody*> dynamicBodies_;
    std::vector<PhysicsBodyInfo*> woken_;
    RigidBody* writingBack_ = nullptr;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::uint64_t steps_ = 0;
    std::uint32_t lastColliderId_ = 0;
    bool layersChanged_ = false;
};
