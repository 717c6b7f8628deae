/*
 * Rejects or accepts a pair of broadphase proxies by the PhysicsBodyInfo behind each one.
 */
#include "engine/physics/BroadphaseFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsBodyInfo.h"

namespace {
// Needs the user pointer of the proxy's object to be a PhysicsBodyInfo.
const PhysicsBodyInfo& InfoOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return *static_cast<const PhysicsBodyInfo*>(object->getUserPointer());
}
}  // namespace

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const PhysicsBodyInfo& a = InfoOf(proxy0);
    const PhysicsBodyInfo& b = InfoOf(proxy1);
    // Static colliders both hold null here, so this also drops static pairs, triggers included.
    if (a.rigidBody == b.rigidBody) return false;
    if (!layers_.Collide(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return true;
    return a.dynamic || b.dynamic;
}
