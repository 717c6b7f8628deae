/*
 * Keeps a collider's place in the physics world in line with its object: out, static, carried
 * trigger, or part of a rigid body's compound. Setters and enable or disable calls end in Refresh,
 * which compares the wanted mode with the current one and, when they differ or a rebuild is
 * pending, runs Detach and then Attach. Transform changes are only queued with the world;
 * SyncMoved handles them later, choosing between a new attachment, a rebuild and a plain pose
 * update. Until Awake sets world_, changes touch the stored values only.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {
// Lossy scales carry rounding from the rotation they are read through.
bool SameScale(glm::vec3 a, glm::vec3 b) {
    // Relative for large scales, absolute below 1: at scale 100 a difference of 0.001 passes, at
    // 0.5 only 0.00001.
    const glm::vec3 tolerance = 1e-5f * glm::max(glm::abs(b), glm::vec3(1.0f));
    return glm::all(glm::lessThanEqual(glm::abs(a - b), tolerance));
}
}  // namespace

Collider::Collider(glm::vec3 center) : center_(center) {}

// Forget detaches while shape_ and body_ still exist, since members are destroyed only after this
// body has run.
Collider::~Collider() {
    if (listening_) transform().RemoveListener(*this);
    Forget();
}

void Collider::SetTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    Rebuild();
}

void Collider::SetCenter(glm::vec3 center) {
    center_ = center;
    Rebuild();
}

void Collider::SetMaterial(PhysicsMaterial material) {
    material_ = material;
    Rebuild();
}

void Collider::ShapeChanged() {
    Rebuild();
}

RigidBody* Collider::AttachedRigidbody() const {
    // Static means the search found no body; while out of the world nothing is cached, so the
    // parents are searched on each call.
    if (mode_ == Mode::Static) return nullptr;
    if (attached_) return attached_;
    return gameObject().GetComponentInParent<RigidBody>();
}

const std::string& Collider::Tag() const {
    return gameObject().Tag();
}
bool Collider::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}
int Collider::Layer() const {
    return gameObject().Layer();
}

void Collider::Awake() {
    world_ = &scene().System<PhysicsWorld>();
    id_ = world_->NextColliderId();
    transform().AddListener(*this);
    listening_ = true;
}

void Collider::OnEnable() {
    Refresh();
}
void Collider::OnDisable() {
    Refresh();
}

void Collider::OnDestroy() {
    if (world_) world_->DeliverExitsOf(*this);
}

void Collider::OnTransformChanged() {
    // One queue entry covers several moves, as SyncMoved reads the latest pose. Outside the world
    // none is needed, because Attach reads the pose on entry.
    if (moveQueued_ || mode_ == Mode::Out) return;
    // A part keeps its place in the body while the body writes its own pose back.
    if (mode_ == Mode::Part && world_->IsWritingBack(attached_)) return;
    moveQueued_ = true;
    world_->QueueMove(*this);
}

// The flag gets Refresh past its early return when mode and body are unchanged. Set before Awake,
// it stays pending until the first Refresh that has a world.
void Collider::Rebuild() {
    rebuildPending_ = true;
    Refresh();
}

Collider::Mode Collider::DesiredMode(RigidBody*& rigidBody) const {
    rigidBody = nullptr;
    if (!IsActiveAndEnabled()) return Mode::Out;
    rigidBody = gameObject().GetComponentInParent<RigidBody>();
    if (!rigidBody) return Mode::Static;
    // Colliders below a body that is not in the world stay out too, rather than turning static.
    if (!rigidBody->InWorld()) return Mode::Out;
    return trigger_ ? Mode::Carried : Mode::Part;
}

void Collider::Refresh() {
    if (!world_) return;  // never active yet: nothing to place
    RigidBody* rigidBody = nullptr;
    const Mode mode = DesiredMode(rigidBody);
    if (mode == mode_ && rigidBody == attached_ && !rebuildPending_) return;
    rebuildPending_ = false;
    // Read before Detach, which resets the mode to Out.
    const bool wasInWorld = InWorld();
    Detach();
    if (mode == Mode::Out) {
        // Only leaving the world ends pairs; a collider that changes how it takes part
        // keeps them, and the next step's contacts decide.
        if (wasInWorld) world_->ColliderLeft(*this);
        return;
    }
    // Counts entries from outside only; going from static to part, for example, adds nothing.
    if (!wasInWorld) ++entries_;
    Attach(mode, rigidBody);
}

void Collider::Detach() {
    switch (mode_) {
        case Mode::Out:
            return;
        case Mode::Static:
            world_->RemoveBody(info_);
            break;
        case Mode::Carried:
            world_->RemoveBody(info_);
            attached_->RemoveCarriedTrigger(*this);
            break;
        case Mode::Part:
            attached_->RemovePart(*this);
            break;
    }
    mode_ = Mode::Out;
    attached_ = nullptr;
}

// The order matters: ReadPose depends on mode_, attached_ and syncedScale_, and the body or world
// is told only once shape, volume and pose are ready.
void Collider::Attach(Mode mode, RigidBody* rigidBody) {
    mode_ = mode;
    attached_ = rigidBody;
    parentAtEntry_ = transform().Parent();
    syncedScale_ = transform().LossyScale();
    shape_ = BuildShape(syncedScale_);
    volume_ = Volume(syncedScale_);
    ReadPose();
    if (mode == Mode::Part) {
        rigidBody->AddPart(*this);
        return;
    }
    PrepareOwnBody();
    world_->AddBody(info_);
    if (mode == Mode::Carried) rigidBody->AddCarriedTrigger(*this);
}

void Collider::ReadPose() {
    if (SitsOnBodyObject()) {
        // At its scaled centre, unturned. Worked out through the world pose, rounding would
        // shift it a little with most moves of the body, and each shift would make the body's
        // contacts start afresh.
        syncedPosition_ = syncedScale_ * center_;
        syncedRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    const Transform& t = transform();
    syncedPosition_ = t.TransformPoint(center_);
    syncedRotation_ = t.Rotation();
    if (mode_ != Mode::Part) return;
    const Transform& bodyTransform = attached_->transform();
    // World pose to body space: with an unturned body at (10, 0, 0), a centre at (12, 0, 0)
    // becomes (2, 0, 0). The body's scale is not divided out.
    const glm::quat toBody = glm::inverse(bodyTransform.Rotation());
    syncedPosition_ = toBody * (syncedPosition_ - bodyTransform.Position());
    syncedRotation_ = glm::normalize(toBody * syncedRotation_);
}

bool Collider::SitsOnBodyObject() const {
    return mode_ == Mode::Part && &attached_->gameObject() == &gameObject();
}

void Collider::PrepareOwnBody() {
    if (body_)
        body_->setCollisionShape(shape_.get());
    else
        body_ =
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, shape_.get()));
    int flags =
        mode_ == Mode::Carried ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body_->setCollisionFlags(flags);
    body_->setFriction(material_.friction);
    body_->setRestitution(material_.bounciness);
    const btTransform pose = ToBullet(syncedPosition_, syncedRotation_);
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    info_ = PhysicsBodyInfo{};
    info_.body = body_.get();
    info_.collider = this;
    info_.rigidBody = attached_;
    info_.layer = Layer();
    info_.trigger = trigger_;
    info_.frictionCombine = material_.frictionCombine;
}

void Collider::SyncMoved() {
    // Cleared before any return, or later moves would never be queued again.
    moveQueued_ = false;
    if (!InWorld()) return;
    if (transform().Parent() != parentAtEntry_) {
        // Moved to another branch: it may belong to another rigid body now.
        parentAtEntry_ = transform().Parent();
        Refresh();
        if (!InWorld()) return;
    }
    // The shape is built for one scale, so a new scale needs a new shape, not just a new pose.
    if (!SameScale(transform().LossyScale(), syncedScale_)) {
        Rebuild();
        return;
    }
    // Its place in the body follows from its scale and centre alone.
    if (SitsOnBodyObject()) return;
    const glm::vec3 oldPosition = syncedPosition_;
    const glm::quat oldRotation = syncedRotation_;
    ReadPose();
    // An exact comparison: a collider that moved and came back to the same pose costs the world
    // nothing.
    if (syncedPosition_ == oldPosition && syncedRotation_ == oldRotation) return;
    if (mode_ == Mode::Part) {
        attached_->RebuildShape();
        return;
    }
    const btTransform pose = ToBullet(syncedPosition_, syncedRotation_);
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    world_->BodyMoved(info_);
}

void Collider::Forget() {
    if (!world_) return;
    Detach();
    world_->ForgetCollider(*this);
}
