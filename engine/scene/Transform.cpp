/*
 * Derives an object's world placement from its local values and its chain of parents, doing the
 * work only when somebody reads it. World setters convert their input to local values through the
 * parent, and the write marks the subtree stale. A read then refreshes just the cache it needs,
 * which pulls the parent's cache up to date first, and so on towards the root. Position needs the
 * parent's matrix, rotation needs only the parent's rotation, and the inverse is made from the
 * finished matrix. Re-parenting has to read the old world placement before it touches the links.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/math/Lanes.h"
#include "engine/scene/GameObject.h"

namespace {
using math::Lanes;
using math::Splat;
using math::ToLanes;

// Matrices are built a column of lanes at a time, with glm's operations in glm's order, so
// they come out bit for bit as glm's products would.

// glm's m * column: ((m0 c.x + m1 c.y) + m2 c.z) + m3 c.w, as in a matrix product.
Lanes ProductColumn(const Lanes (&m)[4], Lanes c) {
    // The sum runs strictly left to right, unlike the paired sum in UpdatePosition. Float addition
    // is not associative, so regrouping either one changes the last bits of the result.
    return ((m[0] * Splat(c[0]) + m[1] * Splat(c[1])) + m[2] * Splat(c[2])) + m[3] * Splat(c[3]);
}

// translate(identity, p) * mat4(mat3_cast(r)), then scale(.., s), as glm builds it.
void LocalMatrix(glm::vec3 p, glm::quat r, glm::vec3 s, Lanes (&local)[4]) {
    const glm::mat3 rotation = glm::mat3_cast(r);
    const Lanes e0{1.0f, 0.0f, 0.0f, 0.0f};
    const Lanes e1{0.0f, 1.0f, 0.0f, 0.0f};
    const Lanes e2{0.0f, 0.0f, 1.0f, 0.0f};
    const Lanes e3{0.0f, 0.0f, 0.0f, 1.0f};
    const Lanes translation[4] = {e0, e1, e2, ((e0 * Splat(p.x) + e1 * Splat(p.y)) + e2 * Splat(p.z)) + e3};
    // Scale multiplies the already rotated column, so a point is scaled first, then rotated, then
    // moved.
    for (int j = 0; j < 3; ++j) local[j] = ProductColumn(translation, ToLanes(rotation[j])) * Splat(s[j]);
    // Rotation and scale leave the fourth column alone, so this is simply the translation (p.x,
    // p.y, p.z, 1).
    local[3] = ProductColumn(translation, e3);
}
}  // namespace

glm::vec3 Transform::Position() const {
    UpdatePosition();
    return worldPosition_;
}

glm::quat Transform::Rotation() const {
    UpdateRotation();
    return worldRotation_;
}

void Transform::SetPosition(glm::vec3 p) {
    // Under an unrotated parent at (10,0,0) with scale 2, world (14,0,0) is stored as local
    // (2,0,0).
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(glm::quat r) {
    if (!parent_) {
        SetLocalRotation(r);
        return;
    }
    // glm::normalize(glm::inverse(parent's rotation) * r), in lanes.
    const Lanes undone = math::QuatProduct(math::QuatInverse(ToLanes(parent_->Rotation())), ToLanes(r));
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding error from building up when a rotation is read and written back repeatedly.
    SetLocalRotation(math::ToQuat(math::QuatNormalize(undone)));
}

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat r) {
    // Neither setter reads the other's local value, so their order does not affect the result. The
    // second write stops at MarkDirty's inline test unless a listener read a world value in
    // between.
    SetPosition(p);
    SetRotation(r);
}

glm::vec3 Transform::LossyScale() const {
    const glm::mat4& m = LocalToWorld();
    // Column lengths carry no sign: a root with local scale -1 on an axis reports 1.
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

glm::vec3 Transform::Forward() const {
    // Built from the rotation alone, so scale does not stretch the axis.
    return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

const glm::mat4& Transform::LocalToWorld() const {
    UpdateMatrix();
    // The reference is to the cache itself, which a later refresh overwrites; copy it to keep a
    // value across a change.
    return localToWorld_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::InverseTransformVector(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 0.0f));
}

const glm::mat4& Transform::WorldToLocal() const {
    // Must come before the test below: a write sets only matrixDirty_, and it is UpdateMatrix that
    // turns inverseStale_ on.
    UpdateMatrix();
    if (inverseStale_) {
        worldToLocal_ = glm::inverse(localToWorld_);
        inverseStale_ = false;
    }
    return worldToLocal_;
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
    // Only rotates, so the length is kept, whereas TransformPoint also applies scale and
    // translation.
    return Rotation() * local;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // The new parent must not be this transform or one below it, because walks up the chain end
    // only at a null parent.
    if (parent == parent_) return;
    // These depend on the old parent, so they are read before the links change. They also leave
    // the caches fresh, which is why MarkDirty below gets past its test and tells the listeners
    // even if nobody had read this transform lately.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkDirty();
    if (worldPositionStays) {
        const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        // Set without its own MarkDirty because the setters on the next line mark the transform
        // afterwards. World scale 6 under a parent of scale 3 becomes local scale 2.
        localScale_ = worldScale / parentScale;
        SetPositionAndRotation(worldPos, worldRot);
    }
    // Comes last, so the object sees its new parent with the local values already settled.
    gameObject_->OnParentChanged();
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform* Transform::Find(std::string_view name) const {
    // A child's whole subtree is searched before the next sibling, so a grandchild under the first
    // child wins over a second child of the same name. This transform's own name is not tested.
    for (Transform* child : children_) {
        if (child->gameObject().Name() == name) return child;
        if (Transform* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::AddListener(TransformListener& listener) {
    // New listeners go to the front and are told first. A listener holds a single link, so it can
    // be on one transform's list, once, at a time.
    listener.nextListener_ = listeners_;
    listeners_ = &listener;
}

void Transform::RemoveListener(TransformListener& listener) {
    // Walking the links rather than the nodes lets the head and later entries be unhooked the same
    // way. A listener that is not on the list changes nothing.
    for (TransformListener** link = &listeners_; *link; link = &(*link)->nextListener_) {
        if (*link != &listener) continue;
        *link = listener.nextListener_;
        listener.nextListener_ = nullptr;
        return;
    }
}

void Transform::MarkSubtreeDirty() {
    ++revision_;
    positionDirty_ = true;
    rotationDirty_ = true;
    matrixDirty_ = true;
    // All flags are set before this, so a listener that reads the placement here gets new values,
    // and that read re-arms the next report.
    for (TransformListener* l = listeners_; l; l = l->nextListener_) l->OnTransformChanged();
    for (Transform* child : children_) child->MarkDirty();
}

// A point through the parent's matrix, not a matrix product.
void Transform::UpdatePosition() const {
    if (!positionDirty_) return;
    if (parent_) {
        // glm's matrix * vector pairs its terms: (m0 x + m1 y) + (m2 z + m3 w).
        const glm::mat4& m = parent_->LocalToWorld();
        const Lanes point =
            (ToLanes(m[0]) * Splat(localPosition_.x) + ToLanes(m[1]) * Splat(localPosition_.y)) +
            (ToLanes(m[2]) * Splat(localPosition_.z) + ToLanes(m[3]) * Splat(1.0f));
        worldPosition_ = glm::vec3(point[0], point[1], point[2]);
    } else {
        worldPosition_ = localPosition_;
    }
    positionDirty_ = false;
}

void Transform::UpdateRotation() const {
    // Scale never enters this chain. A root hands back its local rotation as it was set, without
    // normalizing.
    if (!rotationDirty_) return;
    if (parent_) {
        // glm::normalize(parent's rotation * local rotation), in lanes.
        worldRotation_ = math::ToQuat(
            math::QuatNormalize(math::QuatProduct(ToLanes(parent_->Rotation()), ToLanes(localRotation_))));
    } else {
        worldRotation_ = localRotation_;
    }
    rotationDirty_ = false;
}

void Transform::UpdateMatrix() const {
    if (!matrixDirty_) return;
    Lanes local[4];
    LocalMatrix(localPosition_, localRotation_, localScale_, local);
    if (parent_) {
        const glm::mat4& m = parent_->LocalToWorld();
        const Lanes parent[4] = {ToLanes(m[0]), ToLanes(m[1]), ToLanes(m[2]), ToLanes(m[3])};
        for (int j = 0; j < 4; ++j) localToWorld_[j] = math::ToVec4(ProductColumn(parent, local[j]));
    } else {
        for (int j = 0; j < 4; ++j) localToWorld_[j] = math::ToVec4(local[j]);
    }
    matrixDirty_ = false;
    inverseStale_ = true;
}
