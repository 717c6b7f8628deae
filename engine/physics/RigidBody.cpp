/*
 * Joins a scene object to a Bullet rigid body, carrying poses, settings and forces between the
 * two. Awake finds the physics world and starts listening to the transform, and OnEnable puts the
 * body in the world before the colliders attach themselves as parts or carried triggers. Each
 * change of parts rebuilds the shape, surface and mass properties. Transform writes and forces are
 * not handed to Bullet at once: they queue the body with the world, and SyncMoved and
 * ApplyPendingForces deliver them later. WriteBack carries the simulated pose the other way. The
 * synced pose is what tells a move made by the game from one the simulation made.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CompoundInertia.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

void CheckMass(float mass) {
    // Written as a negated comparison so that NaN is refused along with zero and negative masses.
    if (!(mass > 0.0f))
        throw std::invalid_argument("rigid body mass must be positive, got " + std::to_string(mass));
}

// Bullet scales speed by (1 - damping)^dt; drag d takes it to 1 / (1 + d * step) per step.
btScalar DampingFor(float drag) {
    const float step = Time::kFixedDeltaTime;
    // Raising to 1 / step cancels Bullet's own power of dt. With drag 1 and a step of 0.02, one
    // step should keep 1 / 1.02 = 0.980 of the speed; 0.980^50 is about 0.371, so the damping is
    // about 0.629, and Bullet's 0.371^0.02 gives 0.980 again. Negative drag counts as 0 and gives
    // no damping.
    return btScalar(1) - std::pow(1.0f / (1.0f + std::max(drag, 0.0f) * step), 1.0f / step);
}

// A frozen axis gets 0 and a free one 1, so multiplying a velocity by the result wipes just the
// frozen components.
btVector3 Factor(RigidBodyConstraints set, RigidBodyConstraints x, RigidBodyConstraints y,
                 RigidBodyConstraints z) {
    return {HasConstraint(set, x) ? btScalar(0) : btScalar(1),
            HasConstraint(set, y) ? btScalar(0) : btScalar(1),
            HasConstraint(set, z) ? btScalar(0) : btScalar(1)};
}
btVector3 LinearFactor(RigidBodyConstraints set) {
    using C = RigidBodyConstraints;
    return Factor(set, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
}
btVector3 AngularFactor(RigidBodyConstraints set) {
    using C = RigidBodyConstraints;
    return Factor(set, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
}

bool IsIdentity(glm::vec3 position, glm::quat rotation) {
    constexpr float kTolerance = 1e-6f;
    // The absolute value is needed because q and -q are the same rotation. With w = cos(angle /
    // 2), the tolerance lets through turns of up to about 0.16 degrees.
    return glm::length(position) < kTolerance && 1.0f - std::abs(rotation.w) < kTolerance;
}

}  // namespace

// The compound is declared before the body, so it exists when the body takes its pointer and
// outlives it on destruction. There is no motion state: poses are set and read on the body
// directly.
RigidBody::RigidBody(float mass)
    : mass_(mass),
      compound_(std::make_unique<btCompoundShape>(false)),
      body_(std::make_unique<btRigidBody>(
          btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, compound_.get()))) {
    CheckMass(mass);
    UpdateMassProperties();
    ApplySettings();
}

RigidBody::~RigidBody() {
    // A body whose Awake never ran is not registered as a listener and has nothing to take back.
    if (listening_) transform().RemoveListener(*this);
    Forget();
}

void RigidBody::SetMass(float mass) {
    // Checked before anything is stored, so a refused mass leaves the body as it was. On a
    // kinematic body the new mass is only remembered; Bullet sees it once the body turns dynamic.
    CheckMass(mass);
    mass_ = mass;
    UpdateMassProperties();
    if (inWorld_) world_->RigidBodyChanged(*this);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    ClearMotion();
    if (!inWorld_) {
        UpdateMassProperties();
        ApplySettings();
        return;
    }
    // The body changes kind outside the world: EnterWorld sets the new flags, mass and gravity and
    // then adds it again. The parts stay attached throughout.
    world_->RemoveRigidBody(*this);
    EnterWorld();
    // Triggers may have been put to sleep with the body while it was dynamic, so they are forced
    // awake here.
    if (kinematic)
        for (Collider* trigger : carriedTriggers_) trigger->body_->forceActivationState(DISABLE_DEACTIVATION);
}

void RigidBody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    ApplySettings();
}

void RigidBody::SetDrag(float drag) {
    drag_ = drag;
    ApplySettings();
}

void RigidBody::SetAngularDrag(float angularDrag) {
    angularDrag_ = angularDrag;
    ApplySettings();
}

void RigidBody::SetConstraints(RigidBodyConstraints constraints) {
    constraints_ = constraints;
    // Must come first: it sets the factors that the velocities are multiplied by below.
    ApplySettings();
    // Frozen axes hold still from now on, whatever the body was doing.
    body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

glm::vec3 RigidBody::Velocity() const {
    return ToGlm(body_->getLinearVelocity());
}

void RigidBody::SetVelocity(glm::vec3 velocity) {
    if (kinematic_) return;
    // Bullet stores a velocity as given, without applying the factor, so the frozen components are
    // removed here.
    body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
    if (inWorld_) body_->activate(true);
}

glm::vec3 RigidBody::AngularVelocity() const {
    return ToGlm(body_->getAngularVelocity());
}

void RigidBody::SetAngularVelocity(glm::vec3 angularVelocity) {
    if (kinematic_) return;
    body_->setAngularVelocity(ToBullet(angularVelocity) * body_->getAngularFactor());
    if (inWorld_) body_->activate(true);
}

void RigidBody::AddForce(glm::vec3 force, ForceMode mode) {
    if (kinematic_ || !inWorld_) return;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            // Scaling by mass makes the result independent of it: an acceleration of 3 on mass 2
            // is queued as force 6, which Bullet divides by 2 again.
            pendingForce_ += force * mass_;
            break;
        case ForceMode::Impulse:
            pendingImpulse_ += force;
            break;
        case ForceMode::VelocityChange:
            pendingImpulse_ += force * mass_;
            break;
    }
    // The flag keeps the body in the world's queue once, however many forces and torques are added
    // before they are applied.
    if (!forcesQueued_) world_->QueueForces(*this);
    forcesQueued_ = true;
}

void RigidBody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (kinematic_ || !inWorld_) return;
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += torque;
            break;
        case ForceMode::Acceleration:
            // Turned straight into a change of angular velocity, so the inertia tensor plays no
            // part: 10 rad/s² with a step of 0.02 adds 0.2 rad/s.
            pendingSpin_ += torque * Time::kFixedDeltaTime;
            break;
        case ForceMode::Impulse:
            pendingTorqueImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            pendingSpin_ += torque;
            break;
    }
    if (!forcesQueued_) world_->QueueForces(*this);
    forcesQueued_ = true;
}

bool RigidBody::IsSleeping() const {
    return inWorld_ && !body_->isActive();
}

void RigidBody::WakeUp() {
    if (inWorld_ && !kinematic_) body_->activate(true);
}

void RigidBody::Awake() {
    world_ = &scene().System<PhysicsWorld>();
    transform().AddListener(*this);
    listening_ = true;
}

void RigidBody::OnEnable() {
    // Set before the colliders refresh, because RebuildShape tells the world of shape changes only
    // while this flag is set.
    inWorld_ = true;
    EnterWorld();
    RefreshColliders();
}

void RigidBody::OnDisable() {
    // Cleared before the loops below, which end only because each Refresh takes its collider out
    // of the list. It also keeps RebuildShape from reporting a body the world no longer holds.
    inWorld_ = false;
    world_->RemoveRigidBody(*this);
    // Each refresh finds this body out of the world and takes the collider out of the lists.
    while (!carriedTriggers_.empty()) carriedTriggers_.back()->Refresh();
    while (!parts_.empty()) parts_.back()->Refresh();
    ClearMotion();
}

void RigidBody::OnTransformChanged() {
    // Several writes before the next sync queue the body once, and the pose is read only then. The
    // body's own write-back is not a move by the game.
    if (!inWorld_ || moveQueued_ || world_->IsWritingBack(this)) return;
    moveQueued_ = true;
    world_->QueueMove(*this);
}

Collider* RigidBody::PartAt(int index) const {
    // A shape used without the compound has no child indices, so the index is ignored and the
    // single part is the answer.
    if (body_->getCollisionShape() != compound_.get()) return parts_.front();
    if (index < 0 || index >= static_cast<int>(parts_.size())) return nullptr;
    return parts_[static_cast<std::size_t>(index)];
}

void RigidBody::AddPart(Collider& part) {
    parts_.push_back(&part);
    RebuildShape();
}

void RigidBody::RemovePart(Collider& part) {
    std::erase(parts_, &part);
    RebuildShape();
}

void RigidBody::AddCarriedTrigger(Collider& trigger) {
    carriedTriggers_.push_back(&trigger);
}
void RigidBody::RemoveCarriedTrigger(Collider& trigger) {
    std::erase(carriedTriggers_, &trigger);
}

void RigidBody::EnterWorld() {
    // Recording the pose given to Bullet keeps a move queued earlier from being applied a second
    // time by SyncMoved.
    syncedPosition_ = transform().Position();
    syncedRotation_ = transform().Rotation();
    body_->setCenterOfMassTransform(ToBullet(syncedPosition_, syncedRotation_));
    info_ = PhysicsBodyInfo{};
    info_.body = body_.get();
    info_.rigidBody = this;
    info_.layer = gameObject().Layer();
    info_.dynamic = !kinematic_;
    info_.frictionCombine = Surface().frictionCombine;
    // Kind, mass and gravity flag are settled before the world receives the body.
    UpdateMassProperties();
    ApplySettings();
    world_->AddRigidBody(*this);
}

void RigidBody::RebuildShape() {
    // Runs from the back because Bullet fills a removed child's place with the last one. The
    // compound is refilled even when a lone part is used directly, since the inertia is computed
    // from it.
    for (int i = compound_->getNumChildShapes() - 1; i >= 0; --i) compound_->removeChildShapeByIndex(i);
    partVolumes_.clear();
    for (const Collider* part : parts_) {
        compound_->addChildShape(ToBullet(part->syncedPosition_, part->syncedRotation_), part->shape_.get());
        partVolumes_.push_back(part->volume_);
    }
    btCollisionShape* shape =
        UsesLonePart() ? static_cast<btCollisionShape*>(parts_.front()->shape_.get()) : compound_.get();
    // Adding a second part to a lone one swaps the shape; adding a third only changes the
    // compound's contents, so no swap is reported.
    if (shape != body_->getCollisionShape()) {
        body_->setCollisionShape(shape);
        if (inWorld_) world_->RigidBodyShapeSwapped(*this);
    }
    const PhysicsMaterial material = Surface();
    body_->setFriction(material.friction);
    body_->setRestitution(material.bounciness);
    info_.frictionCombine = material.frictionCombine;
    UpdateMassProperties();
    if (inWorld_) world_->RigidBodyChanged(*this);
}

PhysicsMaterial RigidBody::Surface() const {
    // The order of parts decides the surface: when the first one leaves, the next takes over. A
    // body without parts gets the default material.
    return parts_.empty() ? PhysicsMaterial{} : parts_.front()->Material();
}

// Cheaper contacts, and no compound bookkeeping for every new pair.
bool RigidBody::UsesLonePart() const {
    return parts_.size() == 1 && IsIdentity(parts_.front()->syncedPosition_, parts_.front()->syncedRotation_);
}

void RigidBody::UpdateMassProperties() {
    if (kinematic_) {
        body_->setMassProps(0, btVector3(0, 0, 0));
        // Mass 0 marks a body static; a kinematic one must stay kinematic to be moved.
        body_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        body_->setMassProps(mass_, CompoundInertia(*compound_, partVolumes_, mass_));
        body_->setCollisionFlags(0);
    }
    // setMassProps changes only the local inertia; the world-space tensor has to be worked out
    // again from it.
    body_->updateInertiaTensor();
}

void RigidBody::ApplySettings() {
    body_->setDamping(DampingFor(drag_), DampingFor(angularDrag_));
    body_->setLinearFactor(LinearFactor(constraints_));
    body_->setAngularFactor(AngularFactor(constraints_));
    const bool falls = useGravity_ && !kinematic_;
    const int flags = body_->getFlags();
    // The flag keeps Bullet from putting the world's gravity back on the body when it is added or
    // the world's gravity changes.
    body_->setFlags(falls ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY));
    // Before Awake there is no world to ask. EnterWorld applies the settings again, which replaces
    // this default.
    const glm::vec3 gravity = world_ ? world_->Gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
    body_->setGravity(falls ? ToBullet(gravity) : btVector3(0, 0, 0));
}

void RigidBody::RefreshColliders() {
    // Children activate after this object's components; they join by themselves then.
    // Taken out while in use: a refresh that comes back here finds an empty buffer.
    std::vector<Collider*> colliders = std::exchange(refreshBuffer_, {});
    colliders.clear();
    gameObject().GetComponentsInChildren(colliders);
    for (Collider* collider : colliders) collider->Refresh();
    // Handed back with its contents to keep the capacity; the next refresh clears the old pointers
    // before use.
    refreshBuffer_ = std::move(colliders);
}

void RigidBody::ClearMotion() {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->clearForces();
    // forcesQueued_ is left alone, so a body already queued is not queued twice;
    // ApplyPendingForces then adds zeros.
    pendingForce_ = pendingImpulse_ = pendingTorque_ = pendingTorqueImpulse_ = pendingSpin_ = glm::vec3(0.0f);
}

void RigidBody::SyncMoved() {
    // Cleared before the early returns, or later moves would never be queued again.
    moveQueued_ = false;
    if (!inWorld_) return;
    const glm::vec3 position = transform().Position();
    const glm::quat rotation = transform().Rotation();
    if (position == syncedPosition_ && rotation == syncedRotation_) return;
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    const btTransform pose = ToBullet(position, rotation);
    if (kinematic_)
        body_->setWorldTransform(pose);  // the step works out its velocity from the move
    else
        body_->setCenterOfMassTransform(pose);
    world_->RigidBodyChanged(*this);
}

void RigidBody::ApplyPendingForces() {
    forcesQueued_ = false;
    body_->applyCentralForce(ToBullet(pendingForce_));
    body_->applyCentralImpulse(ToBullet(pendingImpulse_));
    body_->applyTorque(ToBullet(pendingTorque_));
    body_->applyTorqueImpulse(ToBullet(pendingTorqueImpulse_));
    // Bullet applies the angular factor to torques and impulses itself, but not to a velocity set
    // directly.
    body_->setAngularVelocity(body_->getAngularVelocity() +
                              ToBullet(pendingSpin_) * body_->getAngularFactor());
    body_->activate(true);
    pendingForce_ = pendingImpulse_ = pendingTorque_ = pendingTorqueImpulse_ = pendingSpin_ = glm::vec3(0.0f);
}

void RigidBody::MatchCarriedTriggersToSleep() {
    // Carried triggers sleep with their body, so a heap of resting pick-ups costs nothing per
    // step. One woken for this step is matched at the next.
    const int state = body_->isActive() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING;
    for (Collider* trigger : carriedTriggers_) {
        btRigidBody& triggerBody = *trigger->body_;
        // Forced because Bullet's plain setActivationState does not leave DISABLE_DEACTIVATION.
        if (!trigger->info_.wokenForStep && triggerBody.getActivationState() != state)
            triggerBody.forceActivationState(state);
    }
}

void RigidBody::WriteBack() {
    const btTransform& pose = body_->getWorldTransform();
    transform().SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
    // What the transform made of it, so the next sync sees no teleport. Reading also re-arms
    // the change reports of this transform and of the parts, which ignored this write.
    syncedPosition_ = transform().Position();
    syncedRotation_ = transform().Rotation();
    for (const Collider* part : parts_) part->transform().LocalToWorld();
}

void RigidBody::Forget() {
    // Without a world, Awake never ran and there is nothing to leave.
    if (!world_) return;
    if (inWorld_) world_->RemoveRigidBody(*this);
    inWorld_ = false;
    // Carried triggers have bodies of their own to remove from the world, while parts are only
    // shapes within this one. Both lose their pointer to this body, which may be about to be
    // destroyed.
    for (Collider* trigger : carriedTriggers_) {
        world_->RemoveBody(trigger->info_);
        trigger->mode_ = Collider::Mode::Out;
        trigger->attached_ = nullptr;
        world_->ColliderLeft(*trigger);
    }
    for (Collider* part : parts_) {
        part->mode_ = Collider::Mode::Out;
        part->attached_ = nullptr;
        world_->ColliderLeft(*part);
    }
}
