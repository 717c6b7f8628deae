#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btTransform.h>
#include <algorithm>

namespace {

// Separating axis test of two boxes: they overlap when no face normal and no edge cross
// product holds them apart. Near-parallel edges give no usable cross axis; the face axes
// decide then.
bool BoxesOverlap(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b,
                  const btTransform& poseB) {
    const btVector3 halfA = a.getHalfExtentsWithMargin();
    const btVector3 halfB = b.getHalfExtentsWithMargin();
    const btMatrix3x3& basisA = poseA.getBasis();
    const btMatrix3x3& basisB = poseB.getBasis();
    // B's axes and centre in A's frame.
    const btMatrix3x3 r = basisA.transposeTimes(basisB);
    const btVector3 t = (poseB.getOrigin() - poseA.getOrigin()) * basisA;
    btScalar absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[i][j] = btFabs(r[i][j]);

    for (int i = 0; i < 3; ++i) {
        const btScalar reach =
            halfA[i] + halfB[0] * absR[i][0] + halfB[1] * absR[i][1] + halfB[2] * absR[i][2];
        if (btFabs(t[i]) >= reach) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar reach =
            halfB[j] + halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j];
        const btScalar distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (btFabs(distance) >= reach) return false;
    }
    constexpr btScalar kParallel = btScalar(1e-5);
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // Axis A_i x B_j, whose length is the sine between the edges.
            const btScalar sine2 = btScalar(1) - r[i][j] * r[i][j];
            if (sine2 <= kParallel) continue;
            const btScalar distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            const btScalar reach = halfA[i1] * absR[i2][j] + halfA[i2] * absR[i1][j] +
                                   halfB[j1] * absR[i][j2] + halfB[j2] * absR[i][j1];
            if (btFabs(distance) >= reach) return false;
        }
    }
    return true;
}

// The sphere meets the box rounded by its margin, as Bullet's sphere-box contacts measure it.
bool SphereOverlapsBox(const btSphereShape& sphere, const btTransform& spherePose, const btBoxShape& box,
                       const btTransform& boxPose) {
    const btVector3& half = box.getHalfExtentsWithoutMargin();
    const btVector3 centre = boxPose.invXform(spherePose.getOrigin());
    const btVector3 closest(std::clamp(centre.x(), -half.x(), half.x()),
                            std::clamp(centre.y(), -half.y(), half.y()),
                            std::clamp(centre.z(), -half.z(), half.z()));
    const btScalar reach = sphere.getRadius() + box.getMargin();
    return (centre - closest).length2() < reach * reach;
}

bool SpheresOverlap(const btSphereShape& a, const btTransform& poseA, const btSphereShape& b,
                    const btTransform& poseB) {
    const btScalar reach = a.getRadius() + b.getRadius();
    return (poseA.getOrigin() - poseB.getOrigin()).length2() < reach * reach;
}

// Keeps the deepest point GJK reports; negative depths are penetrations.
class DeepestPoint final : public btDiscreteCollisionDetectorInterface::Result {
  public:
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        deepest = std::min(deepest, depth);
    }
    btScalar deepest = BT_LARGE_FLOAT;
};

bool ConvexShapesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                         const btTransform& poseB) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&a, &b, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    DeepestPoint result;
    detector.getClosestPoints(input, result, nullptr);
    return result.deepest < 0;
}

}  // namespace

bool ShapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB) {
    const int typeA = a.getShapeType();
    const int typeB = b.getShapeType();
    if (typeA == BOX_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE)
        return BoxesOverlap(static_cast<const btBoxShape&>(a), poseA, static_cast<const btBoxShape&>(b),
                            poseB);
    if (typeA == SPHERE_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE)
        return SphereOverlapsBox(static_cast<const btSphereShape&>(a), poseA,
                                 static_cast<const btBoxShape&>(b), poseB);
    if (typeA == BOX_SHAPE_PROXYTYPE && typeB == SPHERE_SHAPE_PROXYTYPE)
        return SphereOverlapsBox(static_cast<const btSphereShape&>(b), poseB,
                                 static_cast<const btBoxShape&>(a), poseA);
    if (typeA == SPHERE_SHAPE_PROXYTYPE && typeB == SPHERE_SHAPE_PROXYTYPE)
        return SpheresOverlap(static_cast<const btSphereShape&>(a), poseA,
                              static_cast<const btSphereShape&>(b), poseB);
    return ConvexShapesOverlap(static_cast<const btConvexShape&>(a), poseA,
                               static_cast<const btConvexShape&>(b), poseB);
}
