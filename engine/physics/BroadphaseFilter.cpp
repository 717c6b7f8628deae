/*
 * Looks up both bodies' records and lets the first rule that matches decide.
 */
#include "engine/physics/BroadphaseFilter.h"

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsBodyInfo.h"

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const PhysicsBodyInfo& a = InfoOf(ObjectOf(*proxy0));
    const PhysicsBodyInfo& b = InfoOf(ObjectOf(*proxy1));
    // Static colliders both hold null here, so two of them never pair, even with a trigger.
    if (a.rigidBody == b.rigidBody) return false;
    if (!layers_.Collide(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return true;
    return a.dynamic || b.dynamic;
}
