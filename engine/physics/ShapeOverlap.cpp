#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btTransform.h>
#include <algorithm>
#include <array>
#include <optional>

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
    // B's centre in A's frame.
    const btVector3 t = (poseB.getOrigin() - poseA.getOrigin()) * basisA;
    // A box whose centre is inside the other overlaps it (a carrier in an area's zone): no axis
    // can hold the centre's projection out of the other's. For B's centre inside A that needs
    // no more than the centre: each face test of A below reaches at least A's half extent.
    if (btFabs(t[0]) < halfA[0] && btFabs(t[1]) < halfA[1] && btFabs(t[2]) < halfA[2]) return true;
    // B's axes in A's frame.
    const btMatrix3x3 r = basisA.transposeTimes(basisB);
    btScalar absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[i][j] = btFabs(r[i][j]);

    for (int i = 0; i < 3; ++i) {
        const btScalar reach =
            halfA[i] + halfB[0] * absR[i][0] + halfB[1] * absR[i][1] + halfB[2] * absR[i][2];
        if (btFabs(t[i]) >= reach) return false;
    }
    bool centreAInB = true;
    for (int j = 0; j < 3; ++j) {
        const btScalar reach =
            halfB[j] + halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j];
        const btScalar distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (btFabs(distance) >= reach) return false;
        centreAInB = centreAInB && btFabs(distance) < halfB[j];
    }
    if (centreAInB) return true;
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

// The capsule's core segment, its two end centres, in world space.
std::array<btVector3, 2> CoreSegment(const btCapsuleShape& capsule, const btTransform& pose) {
    btVector3 half(0, 0, 0);
    half[capsule.getUpAxis()] = capsule.getHalfHeight();
    return {pose * -half, pose * half};
}

// Squared distance from the segment p + t d, t in [0, 1], to the box of half extents h about
// the origin. Per axis the distance outside the box's slab is linear in t, so the sum of their
// squares is a convex quadratic between the points where the segment crosses a slab face:
// the least value is at a vertex of one of those pieces.
btScalar SegmentToBoxDistance2(const btVector3& p, const btVector3& d, const btVector3& h) {
    std::array<btScalar, 8> cuts{0, 1};
    int count = 2;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (const btScalar face : {-h[i], h[i]}) {
            const btScalar t = (face - p[i]) / d[i];
            if (!(t > 0 && t < 1)) continue;
            // Kept in order as they come: at most six cuts.
            int at = count++;
            for (; cuts[static_cast<std::size_t>(at - 1)] > t; --at)
                cuts[static_cast<std::size_t>(at)] = cuts[static_cast<std::size_t>(at - 1)];
            cuts[static_cast<std::size_t>(at)] = t;
        }
    }
    btScalar best = BT_LARGE_FLOAT;
    for (int k = 0; k + 1 < count; ++k) {
        const btScalar from = cuts[static_cast<std::size_t>(k)];
        const btScalar to = cuts[static_cast<std::size_t>(k) + 1];
        const btScalar middle = (from + to) / 2;
        // On this piece each axis is below, inside or above its slab throughout.
        btScalar a2 = 0, a1 = 0, a0 = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar x = p[i] + middle * d[i];
            if (x >= -h[i] && x <= h[i]) continue;
            const btScalar offset = p[i] - (x < 0 ? -h[i] : h[i]);
            a2 += d[i] * d[i];
            a1 += 2 * offset * d[i];
            a0 += offset * offset;
        }
        const btScalar t = a2 > 0 ? std::clamp(-a1 / (2 * a2), from, to) : from;
        best = std::min(best, (a2 * t + a1) * t + a0);
    }
    return best;
}

// As GJK measures them: the capsule is its core segment rounded by its radius, the box its
// inner box rounded by its margin.
bool CapsuleOverlapsBox(const btCapsuleShape& capsule, const btTransform& capsulePose, const btBoxShape& box,
                        const btTransform& boxPose) {
    const auto [start, end] = CoreSegment(capsule, capsulePose);
    const btVector3 p = boxPose.invXform(start);
    const btVector3 q = boxPose.invXform(end);
    const btVector3& half = box.getHalfExtentsWithoutMargin();
    // A core with an end inside the inner box is at no distance from it (a guest in an area's zone).
    const auto inside = [&half](const btVector3& point) {
        return btFabs(point.x()) <= half.x() && btFabs(point.y()) <= half.y() &&
               btFabs(point.z()) <= half.z();
    };
    if (inside(p) || inside(q)) return true;
    const btScalar reach = capsule.getRadius() + box.getMargin();
    return SegmentToBoxDistance2(p, q - p, half) < reach * reach;
}

bool CapsuleOverlapsSphere(const btCapsuleShape& capsule, const btTransform& capsulePose,
                           const btSphereShape& sphere, const btTransform& spherePose) {
    const auto [start, end] = CoreSegment(capsule, capsulePose);
    const btVector3 d = end - start;
    const btScalar length2 = d.length2();
    const btVector3& centre = spherePose.getOrigin();
    const btScalar t =
        length2 > 0 ? std::clamp((centre - start).dot(d) / length2, btScalar(0), btScalar(1)) : 0;
    const btScalar reach = capsule.getRadius() + sphere.getRadius();
    return (start + d * t - centre).length2() < reach * reach;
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

// The pairs of kinds with a closed-form test, in one order; nullopt for the others.
std::optional<bool> OrderedShapesOverlap(const btCollisionShape& a, const btTransform& poseA,
                                         const btCollisionShape& b, const btTransform& poseB) {
    const int typeA = a.getShapeType();
    const int typeB = b.getShapeType();
    if (typeB == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(b);
        if (typeA == BOX_SHAPE_PROXYTYPE)
            return BoxesOverlap(static_cast<const btBoxShape&>(a), poseA, box, poseB);
        if (typeA == SPHERE_SHAPE_PROXYTYPE)
            return SphereOverlapsBox(static_cast<const btSphereShape&>(a), poseA, box, poseB);
        if (typeA == CAPSULE_SHAPE_PROXYTYPE)
            return CapsuleOverlapsBox(static_cast<const btCapsuleShape&>(a), poseA, box, poseB);
    }
    if (typeB == SPHERE_SHAPE_PROXYTYPE) {
        const auto& sphere = static_cast<const btSphereShape&>(b);
        if (typeA == SPHERE_SHAPE_PROXYTYPE)
            return SpheresOverlap(static_cast<const btSphereShape&>(a), poseA, sphere, poseB);
        if (typeA == CAPSULE_SHAPE_PROXYTYPE)
            return CapsuleOverlapsSphere(static_cast<const btCapsuleShape&>(a), poseA, sphere, poseB);
    }
    return std::nullopt;
}

}  // namespace

btScalar GjkDistance(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                     const btTransform& poseB) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&a, &b, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    DeepestPoint result;
    detector.getClosestPoints(input, result, nullptr);
    return result.deepest;
}

bool ShapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB) {
    if (const auto overlap = OrderedShapesOverlap(a, poseA, b, poseB)) return *overlap;
    if (const auto overlap = OrderedShapesOverlap(b, poseB, a, poseA)) return *overlap;
    return GjkDistance(static_cast<const btConvexShape&>(a), poseA, static_cast<const btConvexShape&>(b),
                       poseB) < 0;
}
