/*
 * Converts between local and world placement along a parent chain, with world position, rotation
 * and matrix cached separately. World-space setters translate their argument into the parent's
 * frame and end in the local setters, which mark stale caches and notify listeners. Reads climb
 * the chain, refreshing only the caches they need on the way, so const getters write mutable
 * state.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/GameObject.h"

namespace {
// Scale applies first, then rotation, then translation: with p = (1, 0, 0), no rotation and scale
// 2, the point (1, 0, 0) lands at (3, 0, 0).
glm::mat4 LocalMatrix(glm::vec3 p, glm::quat r, glm::vec3 s) {
    return glm::scale(glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(r), s);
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
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(glm::quat r) {
    // Solves parent * local = r for local: under a parent turned 90 degrees about Y, a world turn
    // of 120 about Y is stored as 30.
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * r) : r);
}

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat r) {
    SetPosition(p);
    SetRotation(r);
}

glm::vec3 Transform::LossyScale() const {
    const glm::mat4& m = LocalToWorld();
    // Column lengths carry no sign, so a mirrored axis reads as positive.
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

glm::vec3 Transform::Forward() const {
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
    UpdateMatrix();
    if (inverseStale_) {
        worldToLocal_ = glm::inverse(localToWorld_);
        inverseStale_ = false;
    }
    return worldToLocal_;
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
    return Rotation() * local;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The world values must be read before the link changes. These three reads also leave all
    // three caches fresh, so the MarkDirty below cannot stop early and does reach listeners and
    // children.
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
        // Written without its own MarkDirty; the position and rotation setters that follow mark
        // the matrix stale again if a listener has read it meanwhile.
        localScale_ = worldScale / parentScale;
        SetPositionAndRotation(worldPos, worldRot);
    }
    gameObject_->OnParentChanged();
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Each child's whole subtree is searched before its next sibling; this transform's own name is not
// tested.
Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject().Name() == name) return child;
        if (Transform* found = child->Find(name)) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// The newest listener is told first. A listener has a single link field, so it can be in only one
// transform's list at a time.
void Transform::AddListener(TransformListener& listener) {
    listener.nextListener_ = listeners_;
    listeners_ = &listener;
}

void Transform::RemoveListener(TransformListener& listener) {
    // Walking the links rather than the nodes lets the head be removed like any other entry; a
    // listener not in the list changes nothing.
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
    // Flags are set beforehand so that a listener reading this transform gets the new placement.
    for (TransformListener* l = listeners_; l; l = l->nextListener_) l->OnTransformChanged();
    for (Transform* child : children_) child->MarkDirty();
}

// A point through the parent's matrix, not a matrix product.
void Transform::UpdatePosition() const {
    if (!positionDirty_) return;
    if (parent_) {
        worldPosition_ = glm::vec3(parent_->LocalToWorld() * glm::vec4(localPosition_, 1.0f));
    } else {
        worldPosition_ = localPosition_;
    }
    positionDirty_ = false;
}

void Transform::UpdateRotation() const {
    if (!rotationDirty_) return;
    if (parent_) {
        // Normalizing at each level keeps rounding error from growing down a deep chain.
        worldRotation_ = glm::normalize(parent_->Rotation() * localRotation_);
    } else {
        worldRotation_ = localRotation_;
    }
    rotationDirty_ = false;
}

void Transform::UpdateMatrix() const {
    if (!matrixDirty_) return;
    const glm::mat4 local = LocalMatrix(localPosition_, localRotation_, localScale_);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    matrixDirty_ = false;
    // WorldToLocal calls UpdateMatrix first, so marking the inverse here is enough and
    // MarkSubtreeDirty can leave it alone.
    inverseStale_ = true;
}
