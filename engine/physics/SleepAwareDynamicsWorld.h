#pragma once
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <vector>

// Bullet's world without its per-step visits to bodies that cannot change: a town keeps dozens
// of pick-ups asleep on the ground, and Bullet predicts each of them every step all the same.
// Everything the simulation and the game read comes out as Bullet's own step makes it; only
// the speed of a trigger kept awake, which nothing reads, is no longer worked out.
class SleepAwareDynamicsWorld final : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void removeRigidBody(btRigidBody* body) override;
    // The game's bodies have no motion states: their poses are read after the step.
    void synchronizeMotionStates() override {}

  protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void saveKinematicState(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;

  private:
    // Dynamic bodies that were awake when the last step predicted their motion.
    std::vector<btRigidBody*> predictedAwake_;
};
