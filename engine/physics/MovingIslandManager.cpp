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

// The island Bullet files a contact under: its first body's, unless that body has none.
int IslandOf(const btPersistentManifold* manifold) {
    const int island = manifold->getBody0()->getIslandTag();
    return island >= 0 ? island : manifold->getBody1()->getIslandTag();
}

// Bullet's order of the contacts it hands over: by island, with its own quick sort.
struct ByIsland {
    bool operator()(const btPersistentManifold* a, const btPersistentManifold* b) const {
        return IslandOf(a) < IslandOf(b);
    }
};

// A kinematic body that is awake and has contacts wakes what it touches.
void WakeWhatTouches(const btCollisionObject& kinematic, const btCollisionObject& other) {
    if (kinematic.isKinematicObject() && kinematic.getActivationState() != ISLAND_SLEEPING &&
        kinematic.hasContactResponse())
        other.activate();
}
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
// does the union-find it leaves: the islands' ids depend on all of it.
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

void MovingIslandManager::storeIslandActivationState(btCollisionWorld* /*world*/) {
    btUnionFind& unionFind = getUnionFind();
    visited_.assign(moving_.size(), 0);
    for (int index = 0; index < static_cast<int>(moving_.size()); ++index) {
        btCollisionObject* object = moving_[static_cast<std::size_t>(index)];
        const int island = unionFind.find(index);
        object->setIslandTag(island);
        // Where the body sits in the world's list, for Bullet's own islands.
        unionFind.getElement(index).m_sz = object->getWorldArrayIndex();
        object->setCompanionId(-1);
        if (object->getActivationState() != ISLAND_SLEEPING) visited_[static_cast<std::size_t>(island)] = 1;
    }
    // The solver leaves its mark on the kinematic bodies it saw.
    for (btCollisionObject* object : kinematic_) object->setCompanionId(kNoCompanion);
}

void MovingIslandManager::ProcessIslands(btDispatcher& dispatcher, btCollisionWorld& world,
                                         IslandCallback& callback) {
    GatherIslandsToVisit();
    SettleOrWakeIslands();
    GatherTouchingManifolds(dispatcher, world);
    HandOverIslands(callback);
}

void MovingIslandManager::GatherIslandsToVisit() {
    seen_.clear();
    members_.clear();
    for (btCollisionObject* object : moving_) {
        const int island = object->getIslandTag();
        if (!visited_[static_cast<std::size_t>(island)]) continue;
        seen_.push_back(object);
        members_.push_back({island, object});
    }
    // Bodies in the world's order within each island.
    std::sort(members_.begin(), members_.end(), [](const Member& a, const Member& b) {
        return a.island != b.island ? a.island < b.island
                                    : a.body->getWorldArrayIndex() < b.body->getWorldArrayIndex();
    });
}

// An island with no body awake (or kept awake) goes to sleep; in the others, the bodies that
// slept are woken to be put to sleep again once the island rests. An island all asleep stays
// as it is.
void MovingIslandManager::SettleOrWakeIslands() {
    for (auto first = members_.begin(); first != members_.end();) {
        const auto last = std::find_if(first, members_.end(),
                                       [&](const Member& member) { return member.island != first->island; });
        const bool allSleeping = std::none_of(first, last, [](const Member& member) {
            const int state = member.body->getActivationState();
            return state == ACTIVE_TAG || state == DISABLE_DEACTIVATION;
        });
        for (auto member = first; member != last; ++member) {
            btCollisionObject& body = *member->body;
            if (allSleeping) {
                body.setActivationState(ISLAND_SLEEPING);
            } else if (body.getActivationState() == ISLAND_SLEEPING) {
                body.setActivationState(WANTS_DEACTIVATION);
                body.setDeactivationTime(btScalar(0));
            }
        }
        first = last;
    }
}

// Bullet's pass over the contacts, in the dispatcher's order: a contact with something awake
// lets a kinematic body wake what it touches, and is handed over if it needs a response.
// Islands woken so are visited too.
void MovingIslandManager::GatherTouchingManifolds(btDispatcher& dispatcher, btCollisionWorld& world) {
    manifolds_.resize(0);
    const bool skipEmpty = world.getDispatchInfo().m_deterministicOverlappingPairs;
    const int count = dispatcher.getNumManifolds();
    // Read straight from the dispatcher's list: most manifolds are of pick-ups resting asleep.
    btPersistentManifold* const* manifolds = count > 0 ? dispatcher.getInternalManifoldPointer() : nullptr;
    bool woke = false;
    const auto wake = [&](const btCollisionObject& kinematic, const btCollisionObject& other) {
        WakeWhatTouches(kinematic, other);
        const int island = other.getIslandTag();
        if (island < 0 || visited_[static_cast<std::size_t>(island)] || !other.isActive()) return;
        visited_[static_cast<std::size_t>(island)] = 1;
        woke = true;
    };
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = manifolds[i];
        if (skipEmpty && manifold->getNumContacts() == 0) continue;
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if (a->getActivationState() == ISLAND_SLEEPING && b->getActivationState() == ISLAND_SLEEPING)
            continue;
        wake(*a, *b);
        wake(*b, *a);
        if (dispatcher.needsResponse(a, b)) manifolds_.push_back(manifold);
    }
    if (woke) GatherIslandsToVisit();
    manifolds_.quickSort(ByIsland());
}

// Bullet's walk over the islands in the order of their ids: an island with a body awake is
// handed over with its contacts.
void MovingIslandManager::HandOverIslands(IslandCallback& callback) {
    int nextManifold = 0;
    const int manifoldCount = manifolds_.size();
    for (auto first = members_.begin(); first != members_.end();) {
        const int island = first->island;
        islandBodies_.clear();
        bool sleeping = true;
        auto last = first;
        for (; last != members_.end() && last->island == island; ++last) {
            islandBodies_.push_back(last->body);
            if (last->body->isActive()) sleeping = false;
        }
        first = last;
        // Contacts of islands not visited are handed over by nobody, as Bullet's sleeping ones.
        while (nextManifold < manifoldCount && IslandOf(manifolds_[nextManifold]) < island) ++nextManifold;
        const int firstManifold = nextManifold;
        while (nextManifold < manifoldCount && IslandOf(manifolds_[nextManifold]) == island) ++nextManifold;
        if (sleeping) continue;
        const int islandManifolds = nextManifold - firstManifold;
        callback.processIsland(islandBodies_.data(), static_cast<int>(islandBodies_.size()),
                               islandManifolds > 0 ? &manifolds_[firstManifold] : nullptr, islandManifolds,
                               island);
    }
}
