#include "engine/physics/SleepAwareDynamicsWorld.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <algorithm>

namespace {
bool Sleeps(const btRigidBody& body) {
    return body.getActivationState() == ISLAND_SLEEPING;
}

void Predict(btRigidBody& body, btScalar timeStep) {
    body.applyDamping(timeStep);
    body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
}
}  // namespace

void SleepAwareDynamicsWorld::removeRigidBody(btRigidBody* body) {
    std::erase(predictedAwake_, body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

// A sleeping body holds still with no speed, so Bullet's prediction of it comes out the same
// every step: the one it makes at the first step the body sleeps through (the step that put
// it to sleep left the prediction from its speed before the solver). Only that one is made
// here. The prediction is the sweep its bounds include when the game moves a part of it.
void SleepAwareDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (btRigidBody* body : predictedAwake_)
        if (Sleeps(*body) && !body->isStaticOrKinematicObject()) Predict(*body, timeStep);
    predictedAwake_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject() || Sleeps(*body)) continue;
        Predict(*body, timeStep);
        predictedAwake_.push_back(body);
    }
}

// Bullet visits every object for this, statics included; kinematic bodies only ever enter the
// world as kinematic (bodies change kind out of it), so the non-static ones are all there are.
// The speed Bullet works out from a kinematic move only matters to contacts and to going to
// sleep: triggers have no contacts, and the ones that ride along never go to sleep by
// themselves (they stay awake or are put to sleep with their body).
void SleepAwareDynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isKinematicObject() || Sleeps(*body)) continue;
        if (!body->hasContactResponse() && body->getActivationState() == DISABLE_DEACTIVATION) continue;
        body->saveKinematicState(timeStep);
    }
}

// Bullet predicts every awake body here only to see whether it moves fast enough to sweep for
// contacts; no body here sweeps (none has a motion threshold) unless one is given one.
void SleepAwareDynamicsWorld::createPredictiveContacts(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() == btScalar(0)) continue;
        btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
        return;
    }
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1);
}
