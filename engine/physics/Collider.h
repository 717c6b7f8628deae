#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/physics/PhysicsBodyInfo.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"
#include "engine/scene/TransformListener.h"

class btConvexInternalShape;
class btRigidBody;
class PhysicsWorld;
class RigidBody;

// Base of the box, sphere and capsule colliders. With no rigid body on its object or its
// parents a collider is static; below a rigid body it is a part of that body: a solid
// collider joins the body's compound shape, a trigger is carried along as a body of its own. Sizes
// follow the object's lossy scale. Tag and layer are the object's; the layer is read when
// the collider enters the world (enable it again after changing the layer).
class Collider : public Component, private TransformListener {
  public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    glm::vec3 Center() const { return center_; }
    void SetCenter(glm::vec3 center);
    const PhysicsMaterial& Material() const { return material_; }
    void SetMaterial(PhysicsMaterial material);

    // The nearest rigid body on this object or its parents.
    RigidBody* AttachedRigidbody() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
    int Layer() const;
    // Creation order in the scene's physics world; 0 until the object was first active.
    std::uint32_t Id() const { return id_; }
    // Taking part in the simulation: live, and its rigid body (if any) live too.
    bool InWorld() const { return mode_ != Mode::Out; }

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

  protected:
    explicit Collider(glm::vec3 center);
    // The shape at the given lossy scale, centred on the origin.
    virtual std::unique_ptr<btConvexInternalShape> BuildShape(glm::vec3 scale) const = 0;
    virtual float Volume(glm::vec3 scale) const = 0;
    // A size changed: the shape is built again.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class TriggerTracker;
    // Static: its own fixed body. Carried: a trigger's own body following its rigid body.
    // Part: a child shape of its rigid body's compound.
    enum class Mode : std::uint8_t { Out, Static, Carried, Part };

    void OnTransformChanged() override;
    void Rebuild();
    // Puts the collider where its flags, its object and its rigid body say it belongs.
    void Refresh();
    Mode DesiredMode(RigidBody*& rigidBody) const;
    void Detach();
    void Attach(Mode mode, RigidBody* rigidBody);
    void PrepareOwnBody();
    void ReadPose();
    // A solid part on its rigid body's own object.
    bool SitsOnBodyObject() const;
    // The world's handling of a queued transform change.
    void SyncMoved();
    void Forget();

    glm::vec3 center_;
    PhysicsMaterial material_;
    bool trigger_ = false;

    PhysicsWorld* world_ = nullptr;
    Mode mode_ = Mode::Out;
    RigidBody* attached_ = nullptr;  // the body that carries it or that it is a part of
    const Transform* parentAtEntry_ = nullptr;
    std::unique_ptr<btConvexInternalShape> shape_;
    std::unique_ptr<btRigidBody> body_;  // own body while static or carried
    PhysicsBodyInfo info_;
    float volume_ = 0.0f;
    // World pose of an own body, pose within the rigid body of a part.
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 syncedScale_{1.0f};
    std::uint32_t id_ = 0;
    std::uint32_t entries_ = 0;  // times it entered the world
    bool rebuildPending_ = false;
    bool moveQueued_ = false;
    bool listening_ = false;
};
