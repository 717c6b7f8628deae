#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

btTransform At(btVector3 position, btScalar yawDegrees = 0, btScalar rollDegrees = 0) {
    btQuaternion rotation;
    rotation.setEulerZYX(btRadians(rollDegrees), btRadians(yawDegrees), 0);
    return btTransform(rotation, position);
}

struct Case {
    std::string name;
    btTransform poseB;
    bool overlap;
};

// A unit box at the origin against a second unit box: face, edge and corner approaches,
// where a test on the face normals alone would wrongly report an overlap.
TEST(ShapeOverlapTest, BoxesOverlapOnlyWhenNoAxisSeparatesThem) {
    const btBoxShape a(btVector3(0.5f, 0.5f, 0.5f));
    const btBoxShape b(btVector3(0.5f, 0.5f, 0.5f));
    const Case cases[] = {
        {"same place", At({0, 0, 0}), true},
        {"faces sunk by 0.01", At({0.99f, 0, 0}), true},
        {"faces apart by 0.01", At({1.01f, 0, 0}), false},
        {"turned 45 degrees, corner inside", At({1.2f, 0, 0}, 45), true},
        {"turned 45 degrees, corner short", At({1.25f, 0, 0}, 45), false},
        {"above and turned", At({0, 1.1f, 0}, 30), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapesOverlap(a, At({0, 0, 0}), b, c.poseB), c.overlap) << c.name;
        EXPECT_EQ(ShapesOverlap(b, c.poseB, a, At({0, 0, 0})), c.overlap) << c.name << " (swapped)";
    }
}

// The deepest contact Bullet's own box-box detector finds.
class DeepestContact final : public btDiscreteCollisionDetectorInterface::Result {
  public:
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        deepest = std::min(deepest, depth);
    }
    btScalar deepest = BT_LARGE_FLOAT;
};

// Edge-to-edge approaches are where a separating axis test goes wrong; Bullet's contacts
// (which the trigger events used to come from) are the reference across turned poses.
TEST(ShapeOverlapTest, BoxesAgreeWithBulletsContactsInTurnedPoses) {
    btBoxShape a(btVector3(0.5f, 0.3f, 0.8f));
    btBoxShape b(btVector3(0.4f, 0.6f, 0.2f));
    int overlaps = 0;
    int compared = 0;
    for (int yaw = 0; yaw < 180; yaw += 25)
        for (int roll = 0; roll < 180; roll += 35)
            for (float x = 0.5f; x < 1.6f; x += 0.1f)
                for (float y = 0.0f; y < 1.0f; y += 0.3f) {
                    const btTransform poseA = At({0, 0, 0}, 10, 5);
                    const btTransform poseB =
                        At({x, y, 0.3f * x}, static_cast<btScalar>(yaw), static_cast<btScalar>(roll));
                    btBoxBoxDetector detector(&a, &b);
                    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
                    input.m_transformA = poseA;
                    input.m_transformB = poseB;
                    DeepestContact contact;
                    detector.getClosestPoints(input, contact, nullptr);
                    if (std::abs(contact.deepest) < 1e-3f) continue;  // touching: either answer holds
                    const bool bullet = contact.deepest < 0;
                    EXPECT_EQ(ShapesOverlap(a, poseA, b, poseB), bullet)
                        << "yaw " << yaw << " roll " << roll << " at " << x << ", " << y;
                    overlaps += bullet;
                    ++compared;
                }
    EXPECT_GT(overlaps, compared / 10);  // both kinds of pose were met
    EXPECT_LT(overlaps, compared * 9 / 10);
}

TEST(ShapeOverlapTest, SpheresMeetBoxesRoundedByTheirMargin) {
    btBoxShape box(btVector3(1, 1, 1));
    box.setMargin(0.04f);
    const btSphereShape sphere(0.5f);
    const Case cases[] = {
        {"centre inside", At({0.2f, 0.3f, 0}), true},
        {"face reached", At({1.45f, 0, 0}), true},
        {"face missed", At({1.55f, 0, 0}), false},
        // The corner is rounded by the margin: 0.5 + 0.04 from the inner corner (0.96, 0.96, 0.96).
        {"near the corner, outside the rounding", At({1.3f, 1.3f, 1.3f}), false},
        {"near the corner, inside the rounding", At({1.2f, 1.2f, 1.2f}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapesOverlap(sphere, c.poseB, box, At({0, 0, 0})), c.overlap) << c.name;
        EXPECT_EQ(ShapesOverlap(box, At({0, 0, 0}), sphere, c.poseB), c.overlap) << c.name << " (swapped)";
    }
    const btSphereShape other(0.5f);
    EXPECT_TRUE(ShapesOverlap(sphere, At({0, 0, 0}), other, At({0.99f, 0, 0})));
    EXPECT_FALSE(ShapesOverlap(sphere, At({0, 0, 0}), other, At({1.01f, 0, 0})));
}

TEST(ShapeOverlapTest, CapsulesMeetBoxesAtTheirEndsAndSides) {
    const btCapsuleShape capsule(0.5f, 1.0f);  // y from -1 to 1 with its caps
    const btBoxShape box(btVector3(1, 1, 1));
    EXPECT_TRUE(ShapesOverlap(capsule, At({0, 1.9f, 0}), box, At({0, 0, 0})));
    EXPECT_FALSE(ShapesOverlap(capsule, At({0, 2.2f, 0}), box, At({0, 0, 0})));
    EXPECT_TRUE(ShapesOverlap(capsule, At({1.4f, 0, 0}), box, At({0, 0, 0})));
    EXPECT_FALSE(ShapesOverlap(box, At({0, 0, 0}), capsule, At({1.6f, 0, 0})));
}

// GJK, which the trigger events used before, is the reference for capsules in turned poses;
// it also covers the shape pairs that have no test of their own.
TEST(ShapeOverlapTest, CapsulesAgreeWithGjkInTurnedPoses) {
    const btCapsuleShape capsule(0.3f, 1.2f);
    btBoxShape box(btVector3(0.8f, 0.4f, 0.6f));
    const btSphereShape sphere(0.7f);
    const btCapsuleShape other(0.25f, 0.5f);
    int overlaps = 0;
    int compared = 0;
    for (int yaw = 0; yaw < 180; yaw += 25)
        for (int roll = 0; roll < 180; roll += 35)
            for (float x = 0.0f; x < 2.0f; x += 0.15f)
                for (float y = -1.2f; y < 1.2f; y += 0.4f) {
                    const btTransform poseA = At({0, 0, 0}, 10, 5);
                    const btTransform poseB =
                        At({x, y, 0.2f * x}, static_cast<btScalar>(yaw), static_cast<btScalar>(roll));
                    for (const btConvexShape* shape :
                         {static_cast<const btConvexShape*>(&box), static_cast<const btConvexShape*>(&sphere),
                          static_cast<const btConvexShape*>(&other)}) {
                        const btScalar depth = GjkDistance(capsule, poseB, *shape, poseA);
                        if (std::abs(depth) < 1e-3f) continue;  // touching: either answer holds
                        EXPECT_EQ(ShapesOverlap(capsule, poseB, *shape, poseA), depth < 0)
                            << shape->getName() << " yaw " << yaw << " roll " << roll << " at " << x << ", "
                            << y;
                        EXPECT_EQ(ShapesOverlap(*shape, poseA, capsule, poseB), depth < 0) << "swapped";
                        overlaps += depth < 0;
                        ++compared;
                    }
                }
    EXPECT_GT(overlaps, compared / 10);  // both kinds of pose were met
    EXPECT_LT(overlaps, compared * 9 / 10);
}

// The deepest point of two boxes by Bullet's box-box detector, of other shapes by GJK: the
// references the closed-form tests were made to agree with.
btScalar ReferenceDepth(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                        const btTransform& poseB) {
    if (a.getShapeType() != BOX_SHAPE_PROXYTYPE || b.getShapeType() != BOX_SHAPE_PROXYTYPE)
        return GjkDistance(a, poseA, b, poseB);
    btBoxBoxDetector detector(static_cast<const btBoxShape*>(&a), static_cast<const btBoxShape*>(&b));
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    DeepestContact contact;
    detector.getClosestPoints(input, contact, nullptr);
    return contact.deepest;
}

// Small shapes in a zone far bigger than they are, wholly inside, across a face or outside:
// the test ends early for the ones inside, and must still agree at the faces.
TEST(ShapeOverlapTest, ShapesInsideABigZoneAgreeWithTheReferences) {
    btBoxShape zone(btVector3(6.0f, 1.5f, 4.0f));
    btBoxShape box(btVector3(0.5f, 0.4f, 0.7f));
    const btCapsuleShape capsule(0.3f, 1.0f);
    const btTransform zonePose = At({40, 1.5f, -25}, 30);
    int inside = 0;
    int compared = 0;
    for (int yaw = 0; yaw < 180; yaw += 40)
        for (int roll = 0; roll < 90; roll += 30)
            for (float x = -7.0f; x < 7.0f; x += 0.35f)
                for (float y = -2.5f; y < 2.5f; y += 0.7f) {
                    const btTransform poseB = zonePose * At({x, y, 0.5f * x}, static_cast<btScalar>(yaw),
                                                            static_cast<btScalar>(roll));
                    for (const btConvexShape* shape : {static_cast<const btConvexShape*>(&box),
                                                       static_cast<const btConvexShape*>(&capsule)}) {
                        const btScalar depth = ReferenceDepth(zone, zonePose, *shape, poseB);
                        if (std::abs(depth) < 1e-3f) continue;  // touching: either answer holds
                        EXPECT_EQ(ShapesOverlap(zone, zonePose, *shape, poseB), depth < 0)
                            << shape->getName() << " yaw " << yaw << " roll " << roll << " at " << x << ", "
                            << y;
                        EXPECT_EQ(ShapesOverlap(*shape, poseB, zone, zonePose), depth < 0) << "swapped";
                        inside += depth < -0.5f;
                        ++compared;
                    }
                }
    EXPECT_GT(inside, compared / 10);  // deep inside, apart and across the faces were all met
    EXPECT_LT(inside, compared * 9 / 10);
}

}  // namespace
