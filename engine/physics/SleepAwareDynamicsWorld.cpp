#include "engine/physics/SleepAwareDynamicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <algorithm>
#include <cstring>
#include <limits>

namespace {
bool Sleeps(const btRigidBody& body) {
    return body.getActivationState() == ISLAND_SLEEPING;
}

// Takes the proxy to the front of the current stage's list, as filing it does.
void Restage(btDbvtBroadphase& broadphase, btDbvtProxy& proxy) {
    if (proxy.links[0])
        proxy.links[0]->links[1] = proxy.links[1];
    else
        broadphase.m_stageRoots[proxy.stage] = proxy.links[1];
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
    btDbvtProxy*& front = broadphase.m_stageRoots[broadphase.m_stageCurrent];
    proxy.links[0] = nullptr;
    proxy.links[1] = front;
    if (front) front->links[0] = &proxy;
    front = &proxy;
    proxy.stage = broadphase.m_stageCurrent;
}

// Bullet's setAabb for bounds that lie inside the proxy's leaf in the tree of moving proxies:
// the tree is left as it is, so filing them only counts the update, stores them and takes the
// proxy to the front of the current stage (the order in which proxies that stop moving go over
// to the tree of resting ones). False when it is not that case.
bool FileInsideLeaf(btDbvtBroadphase& broadphase, btDbvtProxy& proxy, const btVector3& min,
                    const btVector3& max) {
    if (proxy.stage == btDbvtBroadphase::STAGECOUNT) return false;
    // Bounds the leaf contains also meet it, Bullet's first test.
    if (!proxy.leaf->volume.Contain(btDbvtVolume::FromMM(min, max))) return false;
    ++broadphase.m_updates_call;
    proxy.m_aabbMin = min;
    proxy.m_aabbMax = max;
    Restage(broadphase, proxy);
    return true;
}

// Bounds that big make Bullet take the body out of the simulation instead of filing them.
bool TooBigToFile(const btCollisionObject& object, const btVector3& min, const btVector3& max) {
    return !object.isStaticObject() && !((max - min).length2() < btScalar(1e12));
}

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}
bool SameBits(const btTransform& a, const btTransform& b) {
    const btMatrix3x3& basisA = a.getBasis();
    const btMatrix3x3& basisB = b.getBasis();
    return SameBits(a.getOrigin(), b.getOrigin()) && SameBits(basisA[0], basisB[0]) &&
           SameBits(basisA[1], basisB[1]) && SameBits(basisA[2], basisB[2]);
}

// Bullet works a kinematic body's speed out from its pose at the last step and its pose now,
// and keeps a copy of the result beside it.
bool HeldStillSinceLastStep(const btRigidBody& body) {
    return SameBits(body.getWorldTransform(), body.getInterpolationWorldTransform());
}
bool KeepsWorkedOutSpeed(const btRigidBody& body) {
    return SameBits(body.getLinearVelocity(), body.getInterpolationLinearVelocity()) &&
           SameBits(body.getAngularVelocity(), body.getInterpolationAngularVelocity());
}

void Predict(btRigidBody& body, btScalar timeStep) {
    body.applyDamping(timeStep);
    body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
}

// Whether Bullet's predictions or moves of the body may sweep for its contacts.
bool MaySweep(const btRigidBody& body) {
    return body.isActive() && !body.isStaticOrKinematicObject() &&
           body.getCcdSquareMotionThreshold() != btScalar(0);
}

// Bullet's update of one body's sleep at the end of a step. A body asleep all through the step
// comes out of it unchanged: it keeps its state, and a dynamic one has been still since the
// step it fell asleep in stopped it.
void UpdateSleep(btRigidBody& body, btScalar timeStep) {
    body.updateDeactivation(timeStep);
    if (!body.wantsSleeping()) {
        if (body.getActivationState() != DISABLE_DEACTIVATION) body.setActivationState(ACTIVE_TAG);
        return;
    }
    if (body.isStaticOrKinematicObject()) {
        body.setActivationState(ISLAND_SLEEPING);
        return;
    }
    if (body.getActivationState() == ACTIVE_TAG) body.setActivationState(WANTS_DEACTIVATION);
    if (body.getActivationState() == ISLAND_SLEEPING) {
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
    }
}

bool ByWorldIndex(const btCollisionObject* a, const btCollisionObject* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
}

// Bullet's handing of islands to the solver: they are gathered until they hold more contacts
// than the solver's smallest batch, and what is left is solved at the end.
class SolverBatches final : public btSimulationIslandManager::IslandCallback {
  public:
    SolverBatches(btConstraintSolver& solver, const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                  btDispatcher& dispatcher, std::vector<btCollisionObject*>& bodies,
                  std::vector<btPersistentManifold*>& manifolds)
        : solver_(solver),
          info_(info),
          debugDrawer_(debugDrawer),
          dispatcher_(dispatcher),
          bodies_(bodies),
          manifolds_(manifolds) {
        bodies_.clear();
        manifolds_.clear();
    }

    void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                       int manifoldCount, int /*islandId*/) override {
        if (info_.m_minimumSolverBatchSize <= 1) {
            solver_.solveGroup(bodies, bodyCount, manifolds, manifoldCount, nullptr, 0, info_, debugDrawer_,
                               &dispatcher_);
            return;
        }
        bodies_.insert(bodies_.end(), bodies, bodies + bodyCount);
        manifolds_.insert(manifolds_.end(), manifolds, manifolds + manifoldCount);
        if (static_cast<int>(manifolds_.size()) > info_.m_minimumSolverBatchSize) Solve();
    }

    void Solve() {
        solver_.solveGroup(bodies_.empty() ? nullptr : bodies_.data(), static_cast<int>(bodies_.size()),
                           manifolds_.empty() ? nullptr : manifolds_.data(),
                           static_cast<int>(manifolds_.size()), nullptr, 0, info_, debugDrawer_,
                           &dispatcher_);
        bodies_.clear();
        manifolds_.clear();
    }

  private:
    btConstraintSolver& solver_;
    const btContactSolverInfo& info_;
    btIDebugDraw* debugDrawer_;
    btDispatcher& dispatcher_;
    std::vector<btCollisionObject*>& bodies_;
    std::vector<btPersistentManifold*>& manifolds_;
};
}  // namespace

SleepAwareDynamicsWorld::SleepAwareDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* pairCache,
                                                 btConstraintSolver* constraintSolver,
                                                 btCollisionConfiguration* collisionConfiguration)
    : btDiscreteDynamicsWorld(dispatcher, pairCache, constraintSolver, collisionConfiguration),
      dbvt_(dynamic_cast<btDbvtBroadphase*>(pairCache)) {
    // Bullet's own manager is made by its constructor; ours takes its place before any step.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = &islands_;
    m_ownsIslandManager = false;
}

SleepAwareDynamicsWorld::~SleepAwareDynamicsWorld() = default;

void SleepAwareDynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    islands_.ObjectsChanged();
    nonStaticStale_ = true;
    if (object->isStaticObject() && object->isActive()) awakeStatics_.push_back(object);
    // Bullet's next step resets it before anything reads it.
    if (object->getHitFraction() != btScalar(1)) hitFractionsSwept_ = true;
}

void SleepAwareDynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    btDiscreteDynamicsWorld::removeCollisionObject(object);
    islands_.ObjectsChanged();
    nonStaticStale_ = true;
    std::erase(awakeStatics_, object);
}

void SleepAwareDynamicsWorld::removeRigidBody(btRigidBody* body) {
    islands_.ObjectsChanged();
    nonStaticStale_ = true;
    std::erase(awakeStatics_, body);
    std::erase(predictedAwake_, body);
    body->setUserIndex2(kNotStill);
    body->setUserIndex3(kNotFiled);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void SleepAwareDynamicsWorld::RefileBounds(btCollisionObject& object) {
    FileBounds(object);
    object.setUserIndex3(filingRound_);
}

btDbvtProxy* SleepAwareDynamicsWorld::TreeProxyOf(btCollisionObject& object) const {
    if (!dbvt_ || getBroadphase() != dbvt_) return nullptr;
    return static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
}

// Bullet's updateSingleAabb, which most often finds the bounds of a moving body inside its
// leaf in the tree; that case is filed here without going through the broadphase.
void SleepAwareDynamicsWorld::FileBounds(btCollisionObject& object) {
    btDbvtProxy* proxy = TreeProxyOf(object);
    if (!proxy) {
        updateSingleAabb(&object);
        return;
    }
    const btCollisionShape& shape = *object.getCollisionShape();
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    btVector3 min, max;
    shape.getAabb(object.getWorldTransform(), min, max);
    min -= threshold;
    max += threshold;
    // A moving body's bounds take in its predicted pose as well.
    if (getDispatchInfo().m_useContinuous && object.getInternalType() == btCollisionObject::CO_RIGID_BODY &&
        !object.isStaticOrKinematicObject()) {
        btVector3 sweptMin, sweptMax;
        shape.getAabb(object.getInterpolationWorldTransform(), sweptMin, sweptMax);
        sweptMin -= threshold;
        sweptMax += threshold;
        min.setMin(sweptMin);
        max.setMax(sweptMax);
    }
    if (TooBigToFile(object, min, max)) {
        updateSingleAabb(&object);
        return;
    }
    if (!FileInsideLeaf(*dbvt_, *proxy, min, max)) dbvt_->setAabb(proxy, min, max, m_dispatcher1);
}

// Bullet's filing of a static or kinematic body whose bounds were filed at its present pose:
// they are the ones filed, which lie inside the proxy's leaf.
bool SleepAwareDynamicsWorld::ConfirmFiledBounds(btCollisionObject& object) {
    btDbvtProxy* proxy = TreeProxyOf(object);
    if (!proxy || proxy->stage == btDbvtBroadphase::STAGECOUNT ||
        TooBigToFile(object, proxy->m_aabbMin, proxy->m_aabbMax))
        return false;
    ++dbvt_->m_updates_call;
    Restage(*dbvt_, *proxy);
    return true;
}

void SleepAwareDynamicsWorld::refreshBroadphaseProxy(btCollisionObject* object) {
    btDiscreteDynamicsWorld::refreshBroadphaseProxy(object);
    object->setUserIndex3(kNotFiled);
}

void SleepAwareDynamicsWorld::ForceActivationState(btCollisionObject& object, int state) {
    object.forceActivationState(state);
    if (object.isStaticObject() && object.isActive()) awakeStatics_.push_back(&object);
}

void SleepAwareDynamicsWorld::RefreshNonStatic() {
    nonStatic_.clear();
    for (int i = 0; i < m_collisionObjects.size(); ++i)
        if (!m_collisionObjects[i]->isStaticObject()) nonStatic_.push_back(m_collisionObjects[i]);
    nonStaticStale_ = false;
}

// Nothing between the start of a step and its solver wakes a body or puts one to sleep.
void SleepAwareDynamicsWorld::FindAwakeAtStart() {
    if (nonStaticStale_) RefreshNonStatic();
    awakeAtStart_.clear();
    for (btCollisionObject* object : nonStatic_)
        if (object->getActivationState() != ISLAND_SLEEPING) awakeAtStart_.push_back(object);
    awakeAtStartFound_ = true;
}

void SleepAwareDynamicsWorld::ResetHitFractions() {
    if (!hitFractionsSwept_) return;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1);
    hitFractionsSwept_ = false;
}

void SleepAwareDynamicsWorld::applyGravity() {
    for (btCollisionObject* object : awakeAtStart_) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (body && body->isActive()) body->applyGravity();
    }
}

void SleepAwareDynamicsWorld::clearForces() {
    // Gravity went to the bodies awake before the first of the step's sub-steps.
    const bool oneSubStep = stepStarted_ && subSteps_ == 1;
    stepStarted_ = false;
    if (!oneSubStep) {
        btDiscreteDynamicsWorld::clearForces();
        return;
    }
    for (btCollisionObject* object : awakeAtStart_)
        if (btRigidBody* body = btRigidBody::upcast(object)) body->clearForces();
}

// The game files a body's bounds as soon as it moves the body, so for static and kinematic
// bodies, which add no sweep to their bounds, the step's filing mostly finds the bounds filed.
// Bounds are filed in the world's order, which decides the order of new pairs.
void SleepAwareDynamicsWorld::updateAabbs() {
    const auto file = [&](btCollisionObject* object) {
        if (!m_forceUpdateAllAabbs && !object->isActive()) return;
        if (object->isStaticOrKinematicObject() && object->getUserIndex3() == filingRound_ &&
            ConfirmFiledBounds(*object))
            return;
        FileBounds(*object);
    };
    if (m_forceUpdateAllAabbs) {
        for (int i = 0; i < m_collisionObjects.size(); ++i) file(m_collisionObjects[i]);
    } else {
        std::erase_if(awakeStatics_, [](const btCollisionObject* object) { return !object->isActive(); });
        std::sort(awakeStatics_.begin(), awakeStatics_.end(), ByWorldIndex);
        awakeStatics_.erase(std::unique(awakeStatics_.begin(), awakeStatics_.end()), awakeStatics_.end());
        auto nextStatic = awakeStatics_.begin();
        for (btCollisionObject* object : awakeAtStart_) {
            for (; nextStatic != awakeStatics_.end() && ByWorldIndex(*nextStatic, object); ++nextStatic)
                file(*nextStatic);
            file(object);
        }
        for (; nextStatic != awakeStatics_.end(); ++nextStatic) file(*nextStatic);
    }
    lastFilingRound_ = filingRound_;
    filingRound_ = filingRound_ == std::numeric_limits<int>::max() ? 0 : filingRound_ + 1;
}

// A sleeping body holds still with no speed, so Bullet's prediction of it comes out the same
// every step: the one it makes at the first step the body sleeps through (the step that put
// it to sleep left the prediction from its speed before the solver). Only that one is made
// here. The prediction is the sweep its bounds include when the game moves a part of it.
void SleepAwareDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    // A step of several sub-steps looks again at the start of each after the first.
    if (!awakeAtStartFound_) FindAwakeAtStart();
    for (btRigidBody* body : predictedAwake_)
        if (Sleeps(*body) && !body->isStaticOrKinematicObject()) Predict(*body, timeStep);
    predictedAwake_.clear();
    for (btCollisionObject* object : awakeAtStart_) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (!body || body->isStaticOrKinematicObject()) continue;
        Predict(*body, timeStep);
        predictedAwake_.push_back(body);
    }
}

// Bullet visits every object for this, statics included; kinematic bodies only ever enter the
// world as kinematic (bodies change kind out of it), so the non-static ones are all there are.
// The speed Bullet works out from a kinematic move only matters to contacts and to going to
// sleep: triggers have no contacts, and the ones that ride along never go to sleep by
// themselves (they stay awake or are put to sleep with their body). A body that holds still
// keeps the speed Bullet worked out for it, and its copy of that, as long as nothing (the
// solver turns -0 into 0) changed them.
void SleepAwareDynamicsWorld::saveKinematicState(btScalar timeStep) {
    FindAwakeAtStart();
    stepStarted_ = true;
    subSteps_ = 0;
    for (btCollisionObject* object : awakeAtStart_) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (!body || !body->isKinematicObject()) continue;
        if (!body->hasContactResponse() && body->getActivationState() == DISABLE_DEACTIVATION) continue;
        // A body still for two steps running would get from the same two poses the speed it has.
        const bool still = HeldStillSinceLastStep(*body);
        if (still && timeStep == lastKinematicStep_ && body->getUserIndex2() == kStillAtLastSave &&
            KeepsWorkedOutSpeed(*body))
            continue;
        body->saveKinematicState(timeStep);
        body->setUserIndex2(still ? kStillAtLastSave : kNotStill);
    }
    lastKinematicStep_ = timeStep;
}

// Bullet predicts every awake body here only to see whether it moves fast enough to sweep for
// contacts; no body here sweeps (none has a motion threshold) unless one is given one.
// Its reset of every body's hit fraction is needed only after a sweep.
void SleepAwareDynamicsWorld::createPredictiveContacts(btScalar timeStep) {
    for (btCollisionObject* object : awakeAtStart_) {
        const btRigidBody* body = btRigidBody::upcast(object);
        if (!body || !MaySweep(*body)) continue;
        btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
        hitFractionsSwept_ = true;
        return;
    }
    releasePredictiveContacts();
    ResetHitFractions();
}

// Bullet's, with the islands built and handed over by ours; joints, which the game does not
// use, and islands not split are left to Bullet's.
void SleepAwareDynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    if (getNumConstraints() > 0 || !islands_.getSplitIslands()) {
        islands_.LeaveIslandsToBullet();
        btDiscreteDynamicsWorld::solveConstraints(solverInfo);
        return;
    }
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), m_dispatcher1->getNumManifolds());
    SolverBatches batches(*m_constraintSolver, solverInfo, getDebugDrawer(), *m_dispatcher1, batchBodies_,
                          batchManifolds_);
    islands_.ProcessIslands(*m_dispatcher1, *this, batches);
    batches.Solve();
    m_constraintSolver->allSolved(solverInfo, getDebugDrawer());
}

// Bullet moves the awake dynamic bodies; the solver may have woken some of those that slept,
// but only among the ones its islands saw. Kinematic bodies change state only at the end of
// a step or in the game.
void SleepAwareDynamicsWorld::integrateTransforms(btScalar timeStep) {
    awakeAfterSolve_.clear();
    bool sweeps = m_applySpeculativeContactRestitution;
    const auto note = [&](btCollisionObject* object) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (!body || Sleeps(*body)) return;
        awakeAfterSolve_.push_back(body);
        sweeps = sweeps || MaySweep(*body);
    };
    for (btCollisionObject* object : awakeAtStart_)
        if (object->isKinematicObject()) note(object);
    for (btCollisionObject* object : islands_.SolvedBodies()) note(object);
    if (sweeps) {
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        hitFractionsSwept_ = true;
        return;
    }
    ResetHitFractions();
    btTransform predicted;
    for (btRigidBody* body : awakeAfterSolve_) {
        if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
        body->predictIntegratedTransform(timeStep, predicted);
        body->proceedToTransform(predicted);
    }
}

// Only bodies awake at some point of the step can change here: the ones the solver left awake
// and the ones the islands put to sleep, which Bullet stops.
void SleepAwareDynamicsWorld::updateActivationState(btScalar timeStep) {
    UpdateSleeps(timeStep);
    awakeAtStartFound_ = false;
    ++subSteps_;
}

void SleepAwareDynamicsWorld::UpdateSleeps(btScalar timeStep) {
    if (gDisableDeactivation || gDeactivationTime == btScalar(0) || m_actions.size() > 0) {
        btDiscreteDynamicsWorld::updateActivationState(timeStep);
        return;
    }
    for (btCollisionObject* object : awakeAtStart_) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (body && Sleeps(*body)) UpdateSleep(*body, timeStep);
    }
    for (btRigidBody* body : awakeAfterSolve_) UpdateSleep(*body, timeStep);
}
