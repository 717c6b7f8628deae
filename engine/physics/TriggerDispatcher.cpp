#include "engine/physics/TriggerDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBodyInfo.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/SleepAwareDynamicsWorld.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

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

// Bullet's test of whether a pair needs its narrow phase (which this dispatcher keeps), without
// the call into the library: one side awake, and neither side set to ignore the other.
bool NeedsTest(const btCollisionObject& a, const btCollisionObject& b) {
    return (a.isActive() || b.isActive()) && a.checkCollideWith(&b) && b.checkCollideWith(&a);
}

// TriggerTracker::Heard of any event, without its calls: a collider of a body in the world
// rides the rigid body that the body's info names (none for a static collider).
bool Heard(const Collider& collider, const PhysicsBodyInfo& info) {
    return collider.gameObject().HandlesTrigger(kAllTriggerEvents) ||
           (info.rigidBody && info.rigidBody->gameObject().HandlesTrigger(kAllTriggerEvents));
}

// !btCollisionObject::isActive(), as one bit test of the states that take no part in a step.
bool AtRest(const btCollisionObject& object) {
    constexpr unsigned kStill =
        1u << ISLAND_SLEEPING | 1u << DISABLE_SIMULATION | 1u << FIXED_BASE_MULTI_BODY;
    return (kStill >> (static_cast<unsigned>(object.getActivationState()) & 31u)) & 1u;
}

int PartCount(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    return shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getNumChildShapes() : 1;
}

}  // namespace

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration& configuration, TriggerTracker& triggers,
                                     const Scene& scene)
    : btCollisionDispatcher(&configuration), triggers_(triggers), scene_(scene) {}

void TriggerDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache,
                                                  const btDispatcherInfo& info, btDispatcher*) {
    lastStamp_ = stamp_;
    stamp_ = stamp_ >= std::numeric_limits<int>::max() - 2 ? 2 : stamp_ + 2;
    const std::uint32_t handlers = scene_.TriggerHandlersAdded();
    unheardMark_ = UnheardMark(handlers);
    lastAnswersHold_ = filings_ && lastStamp_ != 0 && handlers == handlersAtLastStep_;
    handlersAtLastStep_ = handlers;
    // Bullet's pass removes no pair with the dispatcher's callback, so walking the array is the
    // same visit; the narrow phase neither adds nor removes pairs. (Bullet's option to sort the
    // pairs first, m_deterministicOverlappingPairs, stays off in this world.)
    btBroadphasePairArray& pairs = pairCache->getOverlappingPairArray();
    if (pairs.size() == 0) return;
    btBroadphasePair* const end = &pairs[0] + pairs.size();
    for (btBroadphasePair* pair = &pairs[0]; pair != end; ++pair)
        if (!Rests(*pair)) Visit(*pair, info);
}

// Most pairs of a standing town are coins asleep on the ground and in the areas' zones, and
// nothing is done for two bodies at rest: Bullet's own path skips a solid pair of them (its test
// for that is a call away), and a trigger pair of them that nobody heard stays unheard. The flags
// sit on the bodies themselves, so these pairs are passed over without a look at their infos.
inline bool TriggerDispatcher::Rests(const btBroadphasePair& pair) const {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    return AtRest(a) && AtRest(b) &&
           (pair.m_internalTmpValue == unheardMark_ || (a.hasContactResponse() && b.hasContactResponse()));
}

inline void TriggerDispatcher::Visit(btBroadphasePair& pair, const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Triggers are the bodies without contact response; a solid pair that gets here has a side
    // awake.
    if (a.hasContactResponse() && b.hasContactResponse()) {
        defaultNearCallback(pair, *this, info);
        return;
    }
    const bool retest = NeedsTest(a, b);
    if (!retest && (pair.m_internalTmpValue == unheardMark_ || KeepStampedPair(pair, a, b))) return;
    TestTriggerPair(pair, a, b, retest);
}

int TriggerDispatcher::UnheardMark(std::uint32_t handlersAdded) {
    return -1 - static_cast<int>(handlersAdded & 0x7fffffffu);
}

bool TriggerDispatcher::KeepStampedPair(btBroadphasePair& pair, const btCollisionObject& a,
                                        const btCollisionObject& b) {
    if (pair.m_internalTmpValue != lastStamp_ || lastStamp_ == 0) return false;
    triggers_.Overlapping(*InfoOf(a).ColliderAt(0), *InfoOf(b).ColliderAt(0));
    pair.m_internalTmpValue = stamp_;
    return true;
}

// Whether the pair was tested in the last step and neither side changed since. The game refiles
// a body's bounds whenever it gives the body a pose, turns a part of it or changes its shape (a
// collider that enters the world, or gets another kind, comes with new pairs); and the step moves
// only dynamic bodies that are awake, which stay awake until the next step's solver.
bool TriggerDispatcher::StandsAsTested(const btBroadphasePair& pair, const btCollisionObject& a,
                                       const btCollisionObject& b) const {
    const int mark = pair.m_internalTmpValue;
    return lastAnswersHold_ && (mark == lastStamp_ || mark == lastStamp_ + 1) && KeptPose(a) && KeptPose(b);
}

bool TriggerDispatcher::KeptPose(const btCollisionObject& object) const {
    return (object.isStaticOrKinematicObject() || !object.isActive()) &&
           !filings_->RefiledSinceLastStep(object);
}

void TriggerDispatcher::TestTriggerPair(btBroadphasePair& pair, const btCollisionObject& a,
                                        const btCollisionObject& b, bool retest) {
    // Unchanged sides overlap as they did: what overlapped still does, the rest still misses.
    const bool unchanged = StandsAsTested(pair, a, b);
    const bool overlapped = pair.m_internalTmpValue == lastStamp_;  // of single colliders, then
    pair.m_internalTmpValue = stamp_ + 1;
    const PhysicsBodyInfo& infoA = InfoOf(a);
    const PhysicsBodyInfo& infoB = InfoOf(b);
    const int partsA = PartCount(a);
    const int partsB = PartCount(b);
    const bool single = partsA == 1 && partsB == 1;
    bool heard = false;
    for (int i = 0; i < partsA; ++i) {
        Collider* colliderA = infoA.ColliderAt(i);
        if (!colliderA) continue;
        const bool heardA = Heard(*colliderA, infoA);
        for (int j = 0; j < partsB; ++j) {
            Collider* colliderB = infoB.ColliderAt(j);
            if (!colliderB) continue;
            // An overlap that no component would hear of is not tracked at all; a handler
            // added later sees the pair enter on its next step.
            if (!heardA && !Heard(*colliderB, infoB)) continue;
            heard = true;
            if (unchanged) {
                // A single pair's mark says whether it overlapped; a compound's parts are looked up.
                if (!single) {
                    triggers_.KeepIfTracked(*colliderA, *colliderB);
                } else if (overlapped) {
                    triggers_.Overlapping(*colliderA, *colliderB);
                    pair.m_internalTmpValue = stamp_;
                }
                continue;
            }
            if (!retest && triggers_.KeepIfTracked(*colliderA, *colliderB)) {
                if (single) pair.m_internalTmpValue = stamp_;
                continue;
            }
            const Part partA = PartOf(a, i);
            const Part partB = PartOf(b, j);
            if (!ShapesOverlap(*partA.shape, partA.pose, *partB.shape, partB.pose)) continue;
            triggers_.Overlapping(*colliderA, *colliderB);
            if (single) pair.m_internalTmpValue = stamp_;
        }
    }
    if (!heard) pair.m_internalTmpValue = unheardMark_;
}
