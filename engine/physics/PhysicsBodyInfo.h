#pragma once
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
