#include "engine/physics/MovingIslandManager.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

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
}

// Numbers the moving bodies and unites those that touch, as Bullet's does.
void MovingIslandManager::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    if (stale_) Refresh(*world);
    int index = 0;
    for (btCollisionObject* object : moving_) {
        object->setIslandTag(index++);
        object->setCompanionId(-1);
        object->setHitFraction(btScalar(1));
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
}

void MovingIslandManager::storeIslandActivationState(btCollisionWorld*) {
    btUnionFind& unionFind = getUnionFind();
    for (int index = 0; index < static_cast<int>(moving_.size()); ++index) {
        btCollisionObject* object = moving_[static_cast<std::size_t>(index)];
        object->setIslandTag(unionFind.find(index));
        // Where the body sits in the world's list, for the islands built from this.
        unionFind.getElement(index).m_sz = object->getWorldArrayIndex();
        object->setCompanionId(-1);
    }
    // The solver leaves its mark on the kinematic bodies it saw.
    for (btCollisionObject* object : kinematic_) object->setCompanionId(kNoCompanion);
}
