#pragma once
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <vector>

class btCollisionObject;

// Bullet's island manager, without its two visits a step to every object in the world: only
// bodies that move by themselves take part in islands, and a town is mostly static colliders
// and zones. Static objects get the marks Bullet's step leaves on them once, whenever the
// world's objects change; kinematic ones, which the solver marks too, get them every step;
// moving bodies get the same islands in the same order.
// The world must tell it of every object added or removed; an object's kind (static,
// kinematic, dynamic) changes only out of the world.
class MovingIslandManager final : public btSimulationIslandManager {
  public:
    void ObjectsChanged() { stale_ = true; }

    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* world) override;

  private:
    void Refresh(btCollisionWorld& world);

    std::vector<btCollisionObject*> moving_;  // in the world's order, which sets their island ids
    std::vector<btCollisionObject*> kinematic_;
    bool stale_ = true;
};
