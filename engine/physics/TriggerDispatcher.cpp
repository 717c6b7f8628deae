#include "engine/physics/TriggerDispatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/PhysicsBodyInfo.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/TriggerTracker.h"

namespace {

const PhysicsBodyInfo& InfoOf(const btCollisionObject& object) {
    return *static_cast<const PhysicsBodyInfo*>(object.getUserPointer());
}

// One collider's shape at its world pose: a compound's child, or a body's whole shape.
struct Part {
    const btCollisionShape* shape;
    btTransform pose;
};

Part PartOf(const btCollisionObject& object, int child) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (!shape->isCompound()) return {shape, object.getWorldTransform()};
    const auto& compound = static_cast<const btCompoundShape&>(*shape);
    return {compound.getChildShape(child), object.getWorldTransform() * compound.getChildTransform(child)};
}

int PartCount(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    return shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getNumChildShapes() : 1;
}

}  // namespace

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration& configuration, TriggerTracker& triggers)
    : btCollisionDispatcher(&configuration), triggers_(triggers) {
    setNearCallback(&TriggerDispatcher::NearCallback);
}

void TriggerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Triggers are the bodies without contact response; the flag sits on the body itself, so
    // the many resting solid pairs are passed on without a look at their infos.
    if (a.hasContactResponse() && b.hasContactResponse()) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    static_cast<TriggerDispatcher&>(dispatcher).TestTriggerPair(a, b);
}

void TriggerDispatcher::TestTriggerPair(const btCollisionObject& a, const btCollisionObject& b) {
    const PhysicsBodyInfo& infoA = InfoOf(a);
    const PhysicsBodyInfo& infoB = InfoOf(b);
    const bool retest = needsCollision(&a, &b);
    const int partsA = PartCount(a);
    const int partsB = PartCount(b);
    for (int i = 0; i < partsA; ++i) {
        Collider* colliderA = infoA.ColliderAt(i);
        if (!colliderA) continue;
        for (int j = 0; j < partsB; ++j) {
            Collider* colliderB = infoB.ColliderAt(j);
            if (!colliderB) continue;
            // An overlap that no component would hear of is not tracked at all; a handler
            // added later sees the pair enter on its next step.
            if (!TriggerTracker::Heard(*colliderA, kAllTriggerEvents) &&
                !TriggerTracker::Heard(*colliderB, kAllTriggerEvents))
                continue;
            if (!retest && triggers_.KeepIfTracked(*colliderA, *colliderB)) continue;
            const Part partA = PartOf(a, i);
            const Part partB = PartOf(b, j);
            if (ShapesOverlap(*partA.shape, partA.pose, *partB.shape, partB.pose))
                triggers_.Overlapping(*colliderA, *colliderB);
        }
    }
}
