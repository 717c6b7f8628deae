#pragma once
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/PhysicsMaterial.h"

class btRigidBody;
class Collider;
class RigidBody;

// What the broadphase filter, the trigger dispatcher and ray queries know of a Bullet body; its
// user pointer points here. A body is either one collider's own (a static collider, or a
// trigger carried by a rigid body) or a rigid body's compound of its solid colliders.
struct PhysicsBodyInfo {
    btRigidBody* body = nullptr;
    Collider* collider = nullptr;    // the collider of a single-collider body, null for a compound
    RigidBody* rigidBody = nullptr;  // the rigid body it moves with; null for a static collider
    int layer = 0;
    PhysicsMaterial::Combine frictionCombine = PhysicsMaterial::Combine::Average;
    bool trigger = false;
    bool dynamic = false;       // a compound that the simulation moves
    bool wokenForStep = false;  // kept awake for one step after it entered or moved

    // The collider behind a contact or ray hit; a compound names its child by index.
    Collider* ColliderAt(int childIndex) const;
};

// The info of one of our bodies (every body the world holds has one), and the body behind a
// broadphase proxy, as the filter and the near callback see them.
inline const PhysicsBodyInfo& InfoOf(const btCollisionObject& object) {
    return *static_cast<const PhysicsBodyInfo*>(object.getUserPointer());
}
inline const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}
