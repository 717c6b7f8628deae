#include "engine/physics/MovingIslandManager.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <algorithm>

namespace {
// What a step of Bullet's leaves on an object that takes no part in islands.
constexpr int kNoIsland = -1;
constexpr int kNoCompanion = -2;
}  // namespace

void MovingIslandManager::Refresh(btCollisionWorld& world) {
    moving_.clear();
    kinematic_.clear();
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* object = objects[i];
        if (!object->isStaticOrKinematicObject()) {
            moving_.push_back(object);
            continue;
        }
        if (object->isKinematicObject()) kinematic_.push_back(object);
        object->setIslandTag(kNoIsland);
        object->setCompanionId(kNoCompanion);
        object->setHitFraction(btScalar(1));
    }
    stale_ = false;
    unitedStale_ = true;  // island numbers follow the moving bodies' order
}

// Numbers the moving bodies and unites those that touch, as Bullet's does (the mark it leaves
// for the solver is left with the islands' ids).
void MovingIslandManager::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    if (stale_) Refresh(*world);
    int index = 0;
    for (btCollisionObject* object : moving_) {
        object->setIslandTag(index++);
        object->setHitFraction(btScalar(1));
    }
    UniteTouching(*world, *dispatcher, index);
}

// Which bodies Bullet's pass over the pairs unites, and in which order, follows from the pairs
// and the bodies' kinds and order alone (a body changes kind only out of the world), and so
// does the union-find it leaves: the islands' ids, and the order in which the solver sees
// them, depend on all of it.
void MovingIslandManager::UniteTouching(btCollisionWorld& world, btDispatcher& dispatcher, int count) {
    btUnionFind& unionFind = getUnionFind();
    if (pairWatch_.ChangedSinceLastAsked(*world.getPairCache()) || unitedStale_) {
        initUnionFind(count);
        findUnions(&dispatcher, &world);
        united_.clear();
        if (count > 0) united_.assign(&unionFind.getElement(0), &unionFind.getElement(0) + count);
        unitedStale_ = false;
        return;
    }
    unionFind.allocate(count);
    if (count > 0) std::copy(united_.begin(), united_.end(), &unionFind.getElement(0));
}

void MovingIslandManager::storeIslandActivationState(btCollisionWorld* world) {
    btUnionFind& unionFind = getUnionFind();
    mayChange_.assign(moving_.size(), 0);
    for (int index = 0; index < static_cast<int>(moving_.size()); ++index) {
        btCollisionObject* object = moving_[static_cast<std::size_t>(index)];
        const int island = unionFind.find(index);
        object->setIslandTag(island);
        // Where the body sits in the world's list, for the islands built from this.
        unionFind.getElement(index).m_sz = object->getWorldArrayIndex();
        object->setCompanionId(-1);
        if (object->getActivationState() != ISLAND_SLEEPING) mayChange_[static_cast<std::size_t>(island)] = 1;
    }
    // The solver leaves its mark on the kinematic bodies it saw.
    for (btCollisionObject* object : kinematic_) object->setCompanionId(kNoCompanion);
    MarkIslandsThatMayChange(*world->getDispatcher());
    LeaveOutSettledIslands();
}

// Bullet's islands wake a sleeping island, or are handed its contacts, only through a contact
// with something awake; a contact between two sleepers is passed over.
void MovingIslandManager::MarkIslandsThatMayChange(btDispatcher& dispatcher) {
    const int count = dispatcher.getNumManifolds();
    // Read straight from the dispatcher's list: most manifolds are of pick-ups resting asleep.
    btPersistentManifold* const* manifolds = count > 0 ? dispatcher.getInternalManifoldPointer() : nullptr;
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = manifolds[i];
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if (a->getActivationState() == ISLAND_SLEEPING && b->getActivationState() == ISLAND_SLEEPING)
            continue;
        if (a->getIslandTag() >= 0) mayChange_[static_cast<std::size_t>(a->getIslandTag())] = 1;
        if (b->getIslandTag() >= 0) mayChange_[static_cast<std::size_t>(b->getIslandTag())] = 1;
    }
}

// The solver's islands are built again over the bodies of islands that may change, each
// pointing at the body whose number was the island's id, so the islands keep their order.
void MovingIslandManager::LeaveOutSettledIslands() {
    seen_.clear();
    seenIslandIds_.clear();
    // Only the places of bodies whose number is an island's id are read, and those are kept.
    newIndex_.resize(moving_.size());
    for (std::size_t index = 0; index < moving_.size(); ++index) {
        btCollisionObject* object = moving_[index];
        if (!mayChange_[static_cast<std::size_t>(object->getIslandTag())]) continue;
        newIndex_[index] = static_cast<int>(seen_.size());
        seen_.push_back(object);
        seenIslandIds_.push_back(object->getIslandTag());
    }
    leftOut_ = seen_.size() < moving_.size();
    if (!leftOut_) return;
    btUnionFind& unionFind = getUnionFind();
    unionFind.reset(static_cast<int>(seen_.size()));
    for (std::size_t i = 0; i < seen_.size(); ++i) {
        const int id = newIndex_[static_cast<std::size_t>(seenIslandIds_[i])];
        btElement& element = unionFind.getElement(static_cast<int>(i));
        element.m_id = id;
        element.m_sz = seen_[i]->getWorldArrayIndex();
        seen_[i]->setIslandTag(id);
    }
}

void MovingIslandManager::RestoreIslandIds() {
    if (!leftOut_) return;
    for (std::size_t i = 0; i < seen_.size(); ++i) seen_[i]->setIslandTag(seenIslandIds_[i]);
    leftOut_ = false;
}
