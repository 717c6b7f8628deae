#include "engine/physics/SleepAwareDynamicsWorld.h"

#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

// One Bullet world of either kind with the same bodies: a ground, a pile of boxes that comes
// to rest and falls asleep, and a kinematic pusher that drives into the pile later on.
template <class World>
struct Rig {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(20, 1, 20)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    btSphereShape zoneShape{1.5f};
    btRigidBody* pusher = nullptr;
    btRigidBody* zone = nullptr;

    bool refiles = false;

    int subSteps = 1;

    std::unique_ptr<btPoint2PointConstraint> joint;

    Rig(bool sweeps, bool refilesMoves, bool filesAwakeOnly, int subStepsPerStep, int solverBatch, bool joins)
        : refiles(refilesMoves), subSteps(subStepsPerStep) {
        // The game's world files the bounds of awake objects only.
        world.setForceUpdateAllAabbs(!filesAwakeOnly);
        // How many contacts the solver takes at once decides how the islands are solved together.
        world.getSolverInfo().m_minimumSolverBatchSize = solverBatch;
        Add(0, groundShape, btVector3(0, -1, 0));
        for (int i = 0; i < 6; ++i) Add(1, boxShape, btVector3(i * 1.5f - 4.0f, 0.6f + i * 0.3f, 0.2f * i));
        // A second pile, off the pusher's way: an island that stays asleep while the first is
        // pushed, and islands of several contacts.
        for (int i = 0; i < 4; ++i) Add(1, boxShape, btVector3(0.3f * i, 0.6f + 1.1f * i, 6.0f + 0.1f * i));
        pusher = Add(0, boxShape, btVector3(-9, 0.5f, 0), btCollisionObject::CF_KINEMATIC_OBJECT);
        pusher->forceActivationState(DISABLE_DEACTIVATION);
        // A trigger riding on the pusher, as the game's zones ride on their carriers.
        zone = Add(0, zoneShape, btVector3(-9, 0.5f, 0),
                   btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        zone->forceActivationState(DISABLE_DEACTIVATION);
        // A box thrown fast enough to sweep for its contacts, where Bullet's continuous
        // collision is wanted.
        // A joint between two boxes of the second pile, which Bullet's own islands handle.
        if (joins) {
            joint = std::make_unique<btPoint2PointConstraint>(*bodies[7], *bodies[8], btVector3(0, 0.5f, 0),
                                                              btVector3(0, -0.5f, 0));
            world.addConstraint(joint.get());
        }
        if (!sweeps) return;
        bodies[1]->setCcdMotionThreshold(0.1f);
        bodies[1]->setCcdSweptSphereRadius(0.4f);
        bodies[1]->setLinearVelocity(btVector3(0, -40, 0));
    }
    ~Rig() {
        if (joint) world.removeConstraint(joint.get());
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }

    btRigidBody* Add(btScalar mass, btCollisionShape& shape, btVector3 at, int flags = 0) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        info.m_startWorldTransform.setRotation(
            btQuaternion(btVector3(0, 1, 0), 0.3f * static_cast<float>(bodies.size())));
        bodies.push_back(std::make_unique<btRigidBody>(info));
        // As the game does, a kinematic body is kinematic before it enters the world.
        if (flags != 0) bodies.back()->setCollisionFlags(flags);
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    void ForceActivationState(btRigidBody& body, int state) {
        if constexpr (std::is_same_v<World, SleepAwareDynamicsWorld>)
            world.ForceActivationState(body, state);
        else
            body.forceActivationState(state);
    }

    void Refile(btRigidBody& body) {
        if constexpr (std::is_same_v<World, SleepAwareDynamicsWorld>)
            world.RefileBounds(body);
        else
            world.updateSingleAabb(&body);
    }

    // The bodies in the order of each stage list of the broadphase, and the pairs in the
    // order of its pair cache: the orders in which proxies settle and pairs are processed.
    std::vector<int> BroadphaseOrder() {
        std::vector<int> order;
        const auto indexOf = [&](const btBroadphaseProxy* proxy) {
            for (std::size_t i = 0; i < bodies.size(); ++i)
                if (bodies[i].get() == proxy->m_clientObject) return static_cast<int>(i);
            return -1;
        };
        for (const btDbvtProxy* stage : broadphase.m_stageRoots) {
            for (const btDbvtProxy* proxy = stage; proxy; proxy = proxy->links[1])
                order.push_back(indexOf(proxy));
            order.push_back(-2);
        }
        const auto& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            order.push_back(indexOf(pairs[i].m_pProxy0));
            order.push_back(indexOf(pairs[i].m_pProxy1));
        }
        return order;
    }

    void Step(int step) {
        // The pusher sets off once the pile has long been asleep, sweeps through it and stops.
        if (step >= 300 && step < 480) {
            btTransform pose = pusher->getWorldTransform();
            pose.getOrigin() += btVector3(0.08f, 0, 0);
            pusher->setWorldTransform(pose);
            zone->setWorldTransform(pose);
            // The game files the bounds of what it moved straight away.
            if (refiles) {
                Refile(*pusher);
                Refile(*zone);
            }
        }
        // The game refreshes the bounds of a body whose parts changed, asleep or not.
        if (step % 7 == 0) Refile(*bodies[2]);
        // A body leaves the world and comes back.
        if (step == 150) world.removeRigidBody(bodies[4].get());
        if (step == 160) world.addRigidBody(bodies[4].get());
        // The game wakes a static object for one step after it moved it.
        const bool wakesGround = step % 90 == 45;
        if (wakesGround) ForceActivationState(*bodies[0], ACTIVE_TAG);
        if (subSteps == 1)
            world.stepSimulation(0.02f, 0, 0.02f);
        else
            world.stepSimulation(0.02f * static_cast<float>(subSteps), subSteps, 0.02f);
        if (wakesGround) bodies[0]->forceActivationState(ISLAND_SLEEPING);
    }
};

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}
bool SameBits(const btTransform& a, const btTransform& b) {
    for (int row = 0; row < 3; ++row)
        if (!SameBits(a.getBasis()[row], b.getBasis()[row])) return false;
    return SameBits(a.getOrigin(), b.getOrigin());
}

// Whatever the step reads of a body comes out bit for bit as in Bullet's own world: poses,
// the swept pose that bounds include, speeds, sleep, islands, and the broadphase bounds.
// The kinematic pusher is moved with or without its bounds filed straight away; the bounds of
// every object or of the awake ones only are filed at each step; a step is one fixed step or
// a few; the solver takes the islands one by one, a few together or all at once; two bodies
// are joined or not.
class SleepAwareDynamicsWorldTest
    : public testing::TestWithParam<std::tuple<bool, bool, bool, int, int, bool>> {};

TEST_P(SleepAwareDynamicsWorldTest, StepsExactlyAsBulletsOwnWorld) {
    const auto [sweeps, refiles, filesAwakeOnly, subSteps, solverBatch, joins] = GetParam();
    Rig<btDiscreteDynamicsWorld> bullet(sweeps, refiles, filesAwakeOnly, subSteps, solverBatch, joins);
    Rig<SleepAwareDynamicsWorld> ours(sweeps, refiles, filesAwakeOnly, subSteps, solverBatch, joins);
    int sleptSteps = 0;
    std::vector<bool> slept(bullet.bodies.size(), false);
    std::vector<bool> wokeAfterSleep(bullet.bodies.size(), false);
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        bullet.Step(step);
        ours.Step(step);
        ASSERT_EQ(bullet.BroadphaseOrder(), ours.BroadphaseOrder());
        // The second pile sleeps on while the pusher goes through the first.
        if (step == 400) {
            EXPECT_EQ(bullet.bodies[7]->getActivationState(), ISLAND_SLEEPING);
        }
        for (std::size_t i = 0; i < bullet.bodies.size(); ++i) {
            SCOPED_TRACE(i);
            const btRigidBody& a = *bullet.bodies[i];
            const btRigidBody& b = *ours.bodies[i];
            ASSERT_EQ(a.getActivationState(), b.getActivationState());
            ASSERT_TRUE(SameBits(a.getWorldTransform(), b.getWorldTransform()));
            ASSERT_EQ(a.getHitFraction(), b.getHitFraction());
            ASSERT_EQ(a.getIslandTag(), b.getIslandTag());
            ASSERT_EQ(a.getCompanionId(), b.getCompanionId());
            // A trigger's speed and swept pose feed nothing: it has no contacts, and it is kept awake.
            if (a.hasContactResponse()) {
                ASSERT_TRUE(SameBits(a.getInterpolationWorldTransform(), b.getInterpolationWorldTransform()));
                ASSERT_TRUE(SameBits(a.getLinearVelocity(), b.getLinearVelocity()));
                ASSERT_TRUE(SameBits(a.getAngularVelocity(), b.getAngularVelocity()));
            }
            ASSERT_EQ(a.getBroadphaseHandle() == nullptr, b.getBroadphaseHandle() == nullptr);
            if (const btBroadphaseProxy* proxy = a.getBroadphaseHandle()) {
                ASSERT_TRUE(SameBits(proxy->m_aabbMin, b.getBroadphaseHandle()->m_aabbMin));
                ASSERT_TRUE(SameBits(proxy->m_aabbMax, b.getBroadphaseHandle()->m_aabbMax));
            }
            if (a.getInvMass() == 0) continue;
            if (a.getActivationState() == ISLAND_SLEEPING) {
                ++sleptSteps;
                slept[i] = true;
            } else if (slept[i]) {
                wokeAfterSleep[i] = true;
            }
        }
    }
    // The pile did sleep for a good while, and the pusher woke it.
    EXPECT_GT(sleptSteps, 500);
    for (std::size_t i = 1; i < 7; ++i) EXPECT_TRUE(wokeAfterSleep[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(SweepsRefilesAndFilings, SleepAwareDynamicsWorldTest,
                         testing::Combine(testing::Bool(), testing::Bool(), testing::Bool(),
                                          testing::Values(1, 3), testing::Values(1, 3, 128),
                                          testing::Values(false)));
INSTANTIATE_TEST_SUITE_P(Joined, SleepAwareDynamicsWorldTest,
                         testing::Combine(testing::Values(false), testing::Bool(), testing::Values(true),
                                          testing::Values(1, 3), testing::Values(128),
                                          testing::Values(true)));

}  // namespace
