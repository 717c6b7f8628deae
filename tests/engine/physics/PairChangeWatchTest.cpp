#include "engine/physics/PairChangeWatch.h"

#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

namespace {

// Two spheres in a collision world; the second is moved onto the first and away again.
struct PairRig {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btSphereShape shape{1.0f};
    btCollisionObject still;
    btCollisionObject mover;

    PairRig() {
        still.setCollisionShape(&shape);
        mover.setCollisionShape(&shape);
        MoveTo(mover, 10);
        world.addCollisionObject(&still);
        world.addCollisionObject(&mover);
    }
    ~PairRig() {
        world.removeCollisionObject(&mover);
        world.removeCollisionObject(&still);
    }

    static void MoveTo(btCollisionObject& object, btScalar x) {
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(btVector3(x, 0, 0));
        object.setWorldTransform(pose);
    }
    void Step() {
        world.updateAabbs();
        world.computeOverlappingPairs();
    }
    int Pairs() { return broadphase.getOverlappingPairCache()->getNumOverlappingPairs(); }
};

TEST(PairChangeWatchTest, ReportsTheStepsInWhichPairsCameOrWent) {
    PairRig rig;
    PairChangeWatch watch;
    btOverlappingPairCache& cache = *rig.broadphase.getOverlappingPairCache();
    // Nothing is known of the pairs before the first look.
    EXPECT_TRUE(watch.ChangedSinceLastAsked(cache));
    rig.Step();
    EXPECT_FALSE(watch.ChangedSinceLastAsked(cache));

    PairRig::MoveTo(rig.mover, 1.5f);
    rig.Step();
    ASSERT_EQ(rig.Pairs(), 1);
    EXPECT_TRUE(watch.ChangedSinceLastAsked(cache));
    // The pair stays while the sphere moves within reach.
    PairRig::MoveTo(rig.mover, 1.2f);
    rig.Step();
    EXPECT_FALSE(watch.ChangedSinceLastAsked(cache));

    PairRig::MoveTo(rig.mover, 10);
    rig.Step();
    ASSERT_EQ(rig.Pairs(), 0);
    EXPECT_TRUE(watch.ChangedSinceLastAsked(cache));

    // An object that leaves the world takes its pairs with it.
    PairRig::MoveTo(rig.mover, 1.5f);
    rig.Step();
    EXPECT_TRUE(watch.ChangedSinceLastAsked(cache));
    rig.world.removeCollisionObject(&rig.mover);
    EXPECT_TRUE(watch.ChangedSinceLastAsked(cache));
    rig.world.addCollisionObject(&rig.mover);
}

}  // namespace
