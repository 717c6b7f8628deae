/*
 * Answers a single-collider body's own collider whatever the index; otherwise rigidBody must be
 * set, and its answer may be null.
 */
#include "engine/physics/PhysicsBodyInfo.h"

#include "engine/physics/RigidBody.h"

Collider* PhysicsBodyInfo::ColliderAt(int childIndex) const {
    return collider ? collider : rigidBody->PartAt(childIndex);
}
