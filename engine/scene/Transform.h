#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/scene/TransformListener.h"

class GameObject;

// Position, rotation and scale of a scene object relative to its parent. World values are
// derived and cached; changing a transform invalidates its subtree lazily.
class Transform {
  public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    glm::vec3 LocalPosition() const { return localPosition_; }
    glm::quat LocalRotation() const { return localRotation_; }
    glm::vec3 LocalScale() const { return localScale_; }
    // Inline: carried stacks and physics write these for many objects every step.
    void SetLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        MarkDirty();
    }
    void SetLocalRotation(glm::quat r) {
        localRotation_ = r;
        MarkDirty();
    }
    void SetLocalScale(glm::vec3 s) {
        localScale_ = s;
        MarkDirty();
    }
    void SetLocalPositionAndRotation(glm::vec3 p, glm::quat r) {
        localPosition_ = p;
        localRotation_ = r;
        MarkDirty();
    }

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat r);
    void SetPositionAndRotation(glm::vec3 p, glm::quat r);
    // Scale of the object in the world, ignoring rotation-induced skew.
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    const glm::mat4& LocalToWorld() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    // A world displacement in local units: rotation and scale undone, no translation.
    glm::vec3 InverseTransformVector(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;

    Transform* Parent() const { return parent_; }
    // Re-parents; keeps the world placement when asked, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Room for this many children, for a parent that gains and loses them during play.
    void ReserveChildren(int count) { children_.reserve(static_cast<std::size_t>(count)); }
    Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    // Depth-first search below this transform by object name.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Counts the times this transform was marked moved. Reading a world value leaves the
    // transform marked unmoved, so a count that has not changed since such a read says the
    // value read still holds.
    std::uint32_t Revision() const { return revision_; }

    // A listener must be removed before it is destroyed; it must not add or remove
    // listeners while it is being told.
    void AddListener(TransformListener& listener);
    void RemoveListener(TransformListener& listener);

  private:
    // Working out any cache reads a cache of the parent, so a node with every cache stale has
    // a wholly stale subtree: the walk stops at such a node, whose listeners were told when it
    // turned so. Most writes hit such a node, so that test is inline.
    void MarkDirty() {
        if (!positionDirty_ || !rotationDirty_ || !matrixDirty_) MarkSubtreeDirty();
    }
    void MarkSubtreeDirty();
    void UpdatePosition() const;
    void UpdateRotation() const;
    void UpdateMatrix() const;
    const glm::mat4& WorldToLocal() const;

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    TransformListener* listeners_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    // World values are worked out on demand, each apart: most reads want only where an object
    // is, or only which way it faces.
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    // Inverted on first use after each change: a parent's children often go through it one
    // after the other.
    mutable glm::mat4 worldToLocal_{1.0f};
    std::uint32_t revision_ = 0;
    mutable bool positionDirty_ = true;
    mutable bool rotationDirty_ = true;
    mutable bool matrixDirty_ = true;
    mutable bool inverseStale_ = true;
};
