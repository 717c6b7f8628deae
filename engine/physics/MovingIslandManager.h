#pragma once
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <vector>

#include "engine/physics/PairChangeWatch.h"

class btCollisionObject;

// Bullet's island manager, without its two visits a step to every object in the world: only
// bodies that move by themselves take part in islands, and a town is mostly static colliders
// and zones. Static objects get the marks Bullet's step leaves on them once, whenever the
// world's objects change; kinematic ones, which the solver marks too, get them every step;
// moving bodies get the same islands in the same order.
// Islands that sleep and touch nothing awake stay as they are through the solver, which then
// only sees the others: their bodies carry ids numbered among those alone (in the same order)
// until RestoreIslandIds gives them theirs back after the solver. Bullet's sort of the shorter
// list may hand over an island's bodies in another order; the solver's results for a body do
// not depend on its place among them, only the order of contacts counts, and that is kept.
// Bullet unites the islands of every pair of moving bodies in the pair cache, with a pass over
// all the pairs (most of them triggers and resting pick-ups); what that leaves is kept, and
// used again at steps in which the cache neither gained nor lost a pair.
// The world must tell it of every object added or removed; an object's kind (static,
// kinematic, dynamic) changes only out of the world.
class MovingIslandManager final : public btSimulationIslandManager {
  public:
    void ObjectsChanged() { stale_ = true; }

    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* world) override;
    void RestoreIslandIds();
    // The moving bodies the solver saw at the last step, in the world's order: all that may
    // have been awake at some time of it.
    const std::vector<btCollisionObject*>& SolvedBodies() const { return seen_; }

  private:
    void Refresh(btCollisionWorld& world);
    // Bullet's findUnions, over a union-find made for this many bodies.
    void UniteTouching(btCollisionWorld& world, btDispatcher& dispatcher, int count);
    void MarkIslandsThatMayChange(btDispatcher& dispatcher);
    void LeaveOutSettledIslands();

    std::vector<btCollisionObject*> moving_;  // in the world's order, which sets their island ids
    std::vector<btCollisionObject*> kinematic_;
    bool stale_ = true;
    // The union-find as findUnions left it, while unitedStale_ is false and the pair cache
    // has not changed.
    std::vector<btElement> united_;
    bool unitedStale_ = true;
    PairChangeWatch pairWatch_;
    // By island id: whether the solver has to see the island.
    std::vector<char> mayChange_;
    // Of the bodies the solver sees, in order, and their own island ids while they carry others.
    std::vector<btCollisionObject*> seen_;
    std::vector<int> seenIslandIds_;
    bool leftOut_ = false;
    // By body number: its place among the bodies the solver sees (set for those only).
    std::vector<int> newIndex_;
};
