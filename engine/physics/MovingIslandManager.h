#pragma once
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <LinearMath/btAlignedObjectArray.h>
#include <vector>

#include "engine/physics/PairChangeWatch.h"

class btCollisionObject;
class btPersistentManifold;

// Bullet's island manager, without its visits to every object in the world: only bodies that
// move by themselves take part in islands, and a town is mostly static colliders and zones.
// Static objects get the marks Bullet's step leaves on them once, whenever the world's objects
// change; kinematic ones, which the solver marks too, get them every step; moving bodies get
// the same islands, with the same ids.
// Bullet unites the islands of every pair of moving bodies in the pair cache, with a pass over
// all the pairs (most of them triggers and resting pick-ups); what that leaves is kept, and
// used again at steps in which the cache neither gained nor lost a pair.
// ProcessIslands does what Bullet's buildAndProcessIslands does with split islands, visiting
// only the islands it can change or hand over: those with a body awake and those a kinematic
// body's contact wakes. An island all asleep that nothing awake touches comes out of Bullet's
// as it went in and is not handed over. Bullet hands over an island's bodies in the order its
// sort of the union-find leaves them, here they come in the world's order: the solver's
// results for a body do not depend on its place among them, only the order of contacts
// counts, and that is Bullet's (the same sort of the same list of contacts).
// The world must tell it of every object added or removed; an object's kind (static,
// kinematic, dynamic) changes only out of the world.
class MovingIslandManager final : public btSimulationIslandManager {
  public:
    void ObjectsChanged() { stale_ = true; }

    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* world) override;
    void ProcessIslands(btDispatcher& dispatcher, btCollisionWorld& world, IslandCallback& callback);
    // When Bullet's own buildAndProcessIslands is to run instead: it may hand any moving body
    // to the solver.
    void LeaveIslandsToBullet() { seen_ = moving_; }
    // The moving bodies the solver may have seen at the last step, in the world's order: all
    // that may have been awake at some time of it.
    const std::vector<btCollisionObject*>& SolvedBodies() const { return seen_; }

  private:
    void Refresh(btCollisionWorld& world);
    // Bullet's findUnions, over a union-find made for this many bodies.
    void UniteTouching(btCollisionWorld& world, btDispatcher& dispatcher, int count);
    void GatherIslandsToVisit();
    void SettleOrWakeIslands();
    void GatherTouchingManifolds(btDispatcher& dispatcher, btCollisionWorld& world);
    void HandOverIslands(IslandCallback& callback);

    std::vector<btCollisionObject*> moving_;  // in the world's order, which sets their island ids
    std::vector<btCollisionObject*> kinematic_;
    bool stale_ = true;
    // The union-find as findUnions left it, while unitedStale_ is false and the pair cache
    // has not changed.
    std::vector<btElement> united_;
    bool unitedStale_ = true;
    PairChangeWatch pairWatch_;
    // By island id: whether the island is visited.
    std::vector<char> visited_;
    // The bodies of the visited islands, by island and in the world's order within each.
    struct Member {
        int island;
        btCollisionObject* body;
    };
    std::vector<Member> members_;
    std::vector<btCollisionObject*> seen_;  // the same bodies, in the world's order
    // The contacts Bullet hands over with the islands, sorted as it sorts them.
    btAlignedObjectArray<btPersistentManifold*> manifolds_;
    std::vector<btCollisionObject*> islandBodies_;
};
