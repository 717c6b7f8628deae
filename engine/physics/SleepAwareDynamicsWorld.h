#pragma once
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <vector>

#include "engine/physics/MovingIslandManager.h"

class btDbvtBroadphase;
struct btDbvtProxy;
class btPersistentManifold;

// Bullet's world without its per-step visits to bodies that cannot change: a town keeps dozens
// of pick-ups asleep on the ground, and Bullet predicts each of them every step all the same.
// Everything the simulation and the game read comes out as Bullet's own step makes it; only
// the speed of a trigger kept awake, which nothing reads, is no longer worked out.
// Bounds that the game filed again when it moved a body are confirmed, not filed a second
// time, by the step: the filing of a static or kinematic body only takes its proxy to the
// front of the step's list then, as Bullet's does when the bounds are the ones filed.
// Each step looks once which bodies are awake as it starts and once after the solver, and its
// visits to bodies go to those only (sleeping ones, which Bullet visits as well, would come out
// of them unchanged). Static objects are awake only when added so or woken through
// ForceActivationState, which is how the game wakes them.
class SleepAwareDynamicsWorld final : public btDiscreteDynamicsWorld {
  public:
    SleepAwareDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* pairCache,
                            btConstraintSolver* constraintSolver,
                            btCollisionConfiguration* collisionConfiguration);
    ~SleepAwareDynamicsWorld() override;

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    using btDiscreteDynamicsWorld::addCollisionObject;
    void removeCollisionObject(btCollisionObject* object) override;
    void removeRigidBody(btRigidBody* body) override;
    // Files the body's bounds at its present pose, as Bullet's updateSingleAabb; the step
    // takes them as they are unless the body moves again before it without being refiled.
    void RefileBounds(btCollisionObject& object);
    // During a step's collision detection: whether the game refiled the object's bounds since
    // the step before, which it does whenever it moves the object, turns a part of it or gives
    // it another shape.
    bool RefiledSinceLastStep(const btCollisionObject& object) const {
        return object.getUserIndex3() == lastFilingRound_;
    }
    // Bullet's; the new proxy's bounds are Bullet's first guess and are filed at the next step.
    void refreshBroadphaseProxy(btCollisionObject* object) override;
    // The game's bodies have no motion states: their poses are read after the step.
    void synchronizeMotionStates() override {}
    // Bullet's forceActivationState.
    void ForceActivationState(btCollisionObject& object, int state);
    // Clears the forces of the bodies the last step started with awake: only those had gravity
    // applied, and forces are applied only to bodies that are woken with them.
    void clearForces() override;
    void applyGravity() override;

  protected:
    void updateAabbs() override;
    void predictUnconstraintMotion(btScalar timeStep) override;
    void saveKinematicState(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;
    void updateActivationState(btScalar timeStep) override;
    void solveConstraints(btContactSolverInfo& solverInfo) override;

  private:
    void FindAwakeAtStart();
    void RefreshNonStatic();
    void ResetHitFractions();
    // The object's proxy in the world's broadphase while that is Bullet's tree; none otherwise.
    btDbvtProxy* TreeProxyOf(btCollisionObject& object) const;
    void FileBounds(btCollisionObject& object);
    bool ConfirmFiledBounds(btCollisionObject& object);
    void UpdateSleeps(btScalar timeStep);

    MovingIslandManager islands_;
    btDbvtBroadphase* dbvt_;  // the broadphase the world was made with, if it is Bullet's tree
    // The objects that are not static, in the world's order, while nonStaticStale_ is false.
    std::vector<btCollisionObject*> nonStatic_;
    bool nonStaticStale_ = true;
    // Of those, the ones not asleep when the step started, in the same order.
    std::vector<btCollisionObject*> awakeAtStart_;
    // Rigid bodies not asleep after the solver.
    std::vector<btRigidBody*> awakeAfterSolve_;
    // Static objects that may be awake; the ones found asleep are dropped.
    std::vector<btCollisionObject*> awakeStatics_;
    // Bullet's sweeps can leave a hit fraction below one until its next step resets them all.
    bool hitFractionsSwept_ = false;
    bool awakeAtStartFound_ = false;  // for the sub-step under way
    // Whether a step started since forces were last cleared, and its sub-steps so far.
    bool stepStarted_ = false;
    int subSteps_ = 0;
    // Dynamic bodies that were awake when the last step predicted their motion.
    std::vector<btRigidBody*> predictedAwake_;
    // Bodies refiled since the step last filed bounds carry this in their third user index.
    static constexpr int kNotFiled = -1;
    int filingRound_ = 0;
    int lastFilingRound_ = kNotFiled;  // the round the step's filing closed
    // A kinematic body's second user index: whether it had not moved when the last step
    // worked out its speed.
    static constexpr int kNotStill = -1;
    static constexpr int kStillAtLastSave = 1;
    btScalar lastKinematicStep_ = 0;
    // The islands gathered for the solver's next batch.
    std::vector<btCollisionObject*> batchBodies_;
    std::vector<btPersistentManifold*> batchManifolds_;
};
