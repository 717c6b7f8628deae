/*
 * Sorts each broadphase pair by contact response: two responding bodies go to Bullet's default
 * callback, and other pairs are broken down into their colliders. Each collider combination that
 * somebody listens to is either carried over from the tracker's current pairs or tested for
 * overlap at its world pose. Results reach the tracker as scanned pairs, which its Update later
 * compares with the previous ones to make the events.
 */
#include "engine/physics/TriggerDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBodyInfo.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/TriggerTracker.h"

namespace {

// One collider's shape at its world pose: a compound's child, or a body's whole shape.
struct Part {
    // Borrowed from the body, so a Part must not outlive the pair test.
    const btCollisionShape* shape;
    btTransform pose;
};

Part PartOf(const btCollisionObject& object, int child) {
    const btCollisionShape* shape = object.getCollisionShape();
    // A plain shape ignores the child index; PartCount returns 1 for it, so the index is 0.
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
    setNearCallback(&NearCallback);
}

void TriggerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    const btCollisionObject& a = ObjectOf(*pair.m_pProxy0);
    const btCollisionObject& b = ObjectOf(*pair.m_pProxy1);
    // Triggers are the bodies without contact response.
    if (a.hasContactResponse() && b.hasContactResponse()) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // The callback is installed on this dispatcher only.
    auto& self = static_cast<TriggerDispatcher&>(dispatcher);
    // needsCollision is false when both bodies are inactive, which lets known overlaps be kept
    // untested.
    self.TestTriggerPair(a, b, dispatcher.needsCollision(&a, &b));
}

void TriggerDispatcher::TestTriggerPair(const btCollisionObject& a, const btCollisionObject& b, bool awake) {
    const PhysicsBodyInfo& infoA = InfoOf(a);
    const PhysicsBodyInfo& infoB = InfoOf(b);
    const int partsA = PartCount(a);
    const int partsB = PartCount(b);
    // The index picks both the collider and the compound child, so the two orders must match.
    // Bodies of 3 and 2 parts give up to 6 combinations.
    for (int i = 0; i < partsA; ++i) {
        Collider* colliderA = infoA.ColliderAt(i);
        if (!colliderA) continue;
        const bool heardA = TriggerTracker::Heard(*colliderA, kAllTriggerEvents);
        for (int j = 0; j < partsB; ++j) {
            Collider* colliderB = infoB.ColliderAt(j);
            if (!colliderB) continue;
            if (!heardA && !TriggerTracker::Heard(*colliderB, kAllTriggerEvents)) continue;
            // Keeping the pair also files it as scanned; skipping it without that would make the
            // tracker report an exit. An untracked pair falls through to the test even asleep.
            if (!awake && triggers_.KeepIfTracked(*colliderA, *colliderB)) continue;
            const Part partA = PartOf(a, i);
            const Part partB = PartOf(b, j);
            if (ShapesOverlap(*partA.shape, partA.pose, *partB.shape, partB.pose))
                triggers_.Overlapping(*colliderA, *colliderB);
        }
    }
}
