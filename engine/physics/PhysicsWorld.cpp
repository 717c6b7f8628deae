#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <algorithm>

#include "engine/physics/BulletBlockPool.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBodyInfo.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerDispatcher.h"

namespace {

// A body rests once it has been still this long. Bullet's two seconds keep a heap of small bodies
// awake, and solved, long after the last one landed; a fraction of a second is what players see
// as settled.
constexpr btScalar kSecondsStillBeforeSleep = 0.4f;

const PhysicsBodyInfo* InfoOf(const btCollisionObject* object) {
    return static_cast<const PhysicsBodyInfo*>(object->getUserPointer());
}

PhysicsMaterial::Combine FrictionCombineOf(const btCollisionObject* object) {
    const PhysicsBodyInfo* info = InfoOf(object);
    return info ? info->frictionCombine : PhysicsMaterial::Combine::Average;
}

// Touching surfaces use the average of their values, as the game's tuning assumes, unless a
// surface asks for another combination (see PhysicsMaterial).
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    using Combine = PhysicsMaterial::Combine;
    const btScalar fa = a->getFriction();
    const btScalar fb = b->getFriction();
    switch (std::max(FrictionCombineOf(a), FrictionCombineOf(b))) {
        case Combine::Minimum:
            return std::min(fa, fb);
        case Combine::Multiply:
            return fa * fb;
        case Combine::Maximum:
            return std::max(fa, fb);
        case Combine::Average:
            break;
    }
    return (fa + fb) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

template <class T>
void EraseOne(std::vector<T*>& list, const T* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

// The broadphase stretches the axis-aligned bounds of moving bodies ahead of their motion by
// this share of their half size, so a body crossing the scene is moved in the tree (and its new
// neighbours looked up) every few steps instead of every step. Pairs come up a little earlier;
// the narrow phase still decides every contact and every overlap.
constexpr btScalar kBoundsPrediction = 0.5f;

std::unique_ptr<btBroadphaseInterface> MakeBroadphase() {
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    broadphase->setVelocityPrediction(kBoundsPrediction);
    return broadphase;
}

// Closest hit on a collider of the mask; a compound's hits name the child collider.
class ColliderRayCallback final : public btCollisionWorld::RayResultCallback {
  public:
    ColliderRayCallback(std::uint32_t layerMask, bool hitTriggers)
        : layerMask_(layerMask), hitTriggers_(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBodyInfo* info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (info->trigger && !hitTriggers_) return false;
        return !info->collider || Accepts(*info->collider);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const PhysicsBodyInfo* info = InfoOf(result.m_collisionObject);
        Collider* collider =
            info->ColliderAt(result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1);
        if (!collider || !Accepts(*collider)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit = collider;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    Collider* hit = nullptr;
    btVector3 normal{0, 0, 0};

  private:
    bool Accepts(const Collider& collider) const { return (layerMask_ >> collider.Layer() & 1u) != 0; }

    std::uint32_t layerMask_;
    bool hitTriggers_;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& /*scene*/)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<TriggerDispatcher>(*configuration_, triggers_)),
      broadphase_(MakeBroadphase()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    // Already installed before main; the call keeps the pool linked into every program with a world.
    BulletBlockPool::Install();
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    gDeactivationTime = kSecondsStillBeforeSleep;
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    // Resting and static bodies keep their bounds; the step updates those of awake bodies, and
    // the game those of bodies it moves.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // The scene frees its components first; anything left is only unhooked from Bullet.
    auto& objects = world_->getCollisionObjectArray();
    for (int i = objects.size() - 1; i >= 0; --i) world_->removeCollisionObject(objects[i]);
}

void PhysicsWorld::FixedStep(float step) {
    ++steps_;
    if (layersChanged_) RefreshProxies();
    SyncMoved();
    ApplyPendingForces();
    MatchCarriedTriggersToSleep();
    triggers_.BeginStep();
    world_->stepSimulation(step, 0, step);
    SettleWokenBodies();
    WriteBack();
    triggers_.Update();
    triggers_.Deliver();
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
    // Bullet passes the change on to awake bodies only.
    for (RigidBody* body : dynamicBodies_) body->ApplySettings();
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (layers_.Collide(a, b) == collide) return;
    layers_.Set(a, b, collide);
    layersChanged_ = true;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                std::uint32_t layerMask, bool hitTriggers) {
    const float length = glm::length(direction);
    if (length <= 0.0f || maxDistance <= 0.0f) return std::nullopt;
    SyncMoved();
    const glm::vec3 end = origin + direction / length * maxDistance;
    ColliderRayCallback callback(layerMask, hitTriggers);
    world_->rayTest(ToBullet(origin), ToBullet(end), callback);
    if (!callback.hit) return std::nullopt;
    const float fraction = static_cast<float>(callback.m_closestHitFraction);
    RaycastHit hit;
    hit.collider = callback.hit;
    hit.point = origin + (end - origin) * fraction;
    hit.normal = glm::normalize(ToGlm(callback.normal));
    hit.distance = maxDistance * fraction;
    return hit;
}

int PhysicsWorld::BodyCount() const {
    return world_->getNumCollisionObjects();
}

void PhysicsWorld::AddBody(PhysicsBodyInfo& info) {
    LayerMatrix::Validate(info.layer);
    info.body->setUserPointer(&info);
    world_->addRigidBody(info.body, static_cast<int>(1u << info.layer), -1);
    WakeForStep(info);
}

void PhysicsWorld::RemoveBody(PhysicsBodyInfo& info) {
    world_->removeRigidBody(info.body);
    if (info.wokenForStep) {
        info.wokenForStep = false;
        EraseOne(woken_, &info);
    }
}

void PhysicsWorld::BodyMoved(PhysicsBodyInfo& info) {
    world_->updateSingleAabb(info.body);
    WakeForStep(info);
}

// Static bodies sleep and are skipped against sleeping bodies, so a static collider that
// just entered or moved stays awake for one step to see what it now overlaps.
void PhysicsWorld::WakeForStep(PhysicsBodyInfo& info) {
    info.body->forceActivationState(info.rigidBody ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (info.wokenForStep) return;
    info.wokenForStep = true;
    woken_.push_back(&info);
}

void PhysicsWorld::SettleWokenBodies() {
    for (PhysicsBodyInfo* info : woken_) {
        info->wokenForStep = false;
        if (!info->rigidBody) info->body->forceActivationState(ISLAND_SLEEPING);
    }
    woken_.clear();
}

void PhysicsWorld::AddRigidBody(RigidBody& body) {
    PhysicsBodyInfo& info = body.info_;
    LayerMatrix::Validate(info.layer);
    info.body->setUserPointer(&info);
    world_->addRigidBody(info.body, static_cast<int>(1u << info.layer), -1);
    if (body.IsKinematic()) {
        info.body->forceActivationState(DISABLE_DEACTIVATION);
        return;
    }
    info.body->forceActivationState(ACTIVE_TAG);
    info.body->activate(true);
    dynamicBodies_.push_back(&body);
}

void PhysicsWorld::RemoveRigidBody(RigidBody& body) {
    world_->removeRigidBody(body.info_.body);
    EraseOne(dynamicBodies_, &body);
    if (body.moveQueued_) EraseOne(movedBodies_, &body);
    if (body.forcesQueued_) EraseOne(forcedBodies_, &body);
    body.moveQueued_ = false;
    body.forcesQueued_ = false;
}

void PhysicsWorld::RigidBodyChanged(RigidBody& body) {
    world_->updateSingleAabb(body.info_.body);
    if (!body.IsKinematic()) body.info_.body->activate(true);
}

// Contact algorithms were made for the old shape: drop them, the pairs stay and the next
// step's narrow phase starts afresh.
void PhysicsWorld::RigidBodyShapeSwapped(RigidBody& body) {
    btRigidBody& bulletBody = *body.info_.body;
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(bulletBody.getBroadphaseHandle(),
                                                                dispatcher_.get());
    RigidBodyChanged(body);
}

void PhysicsWorld::ColliderLeft(Collider& collider) {
    triggers_.RemoveCollider(collider);
    if (collider.moveQueued_) EraseOne(movedColliders_, &collider);
    collider.moveQueued_ = false;
}

void PhysicsWorld::ForgetCollider(Collider& collider) {
    ColliderLeft(collider);
    triggers_.ForgetCollider(collider);
}

void PhysicsWorld::RefreshProxies() {
    layersChanged_ = false;
    auto& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* object = objects[i];
        world_->refreshBroadphaseProxy(object);
        auto* info = static_cast<PhysicsBodyInfo*>(object->getUserPointer());
        if (info->collider)
            WakeForStep(*info);
        else if (info->dynamic)
            object->activate(true);
    }
}

void PhysicsWorld::SyncMoved() {
    // Syncing reads transforms and never writes one, so the queues do not grow meanwhile.
    for (RigidBody* body : movedBodies_) body->SyncMoved();
    movedBodies_.clear();
    for (std::size_t i = 0; i < movedColliders_.size(); ++i) movedColliders_[i]->SyncMoved();
    movedColliders_.clear();
}

void PhysicsWorld::ApplyPendingForces() {
    for (RigidBody* body : forcedBodies_) body->ApplyPendingForces();
    forcedBodies_.clear();
}

void PhysicsWorld::MatchCarriedTriggersToSleep() {
    for (RigidBody* body : dynamicBodies_) body->MatchCarriedTriggersToSleep();
}

void PhysicsWorld::WriteBack() {
    for (RigidBody* body : dynamicBodies_) {
        if (!body->body_->isActive()) continue;
        writingBack_ = body;
        body->WriteBack();
    }
    writingBack_ = nullptr;
}
