/*
 * Sums the children's own inertias, turned and shifted to the compound's origin, into one
 * diagonal.
 */
#include "engine/physics/CompoundInertia.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <numeric>

// Needs one volume per child, in the order of the children.
btVector3 CompoundInertia(const btCompoundShape& compound, std::span<const float> volumes, float mass) {
    const float totalVolume = std::accumulate(volumes.begin(), volumes.end(), 0.0f);
    if (compound.getNumChildShapes() == 0 || totalVolume <= 0.0f) {
        // A solid ball has 2/5 * m * r^2; with r = 0.5 a mass of 10 gives 1.
        const btScalar ball = btScalar(0.4) * mass * btScalar(0.25);
        return {ball, ball, ball};
    }
    btVector3 inertia(0, 0, 0);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btScalar partMass = mass * volumes[static_cast<std::size_t>(i)] / totalVolume;
        btVector3 local;
        compound.getChildShape(i)->calculateLocalInertia(partMass, local);
        const btTransform& placement = compound.getChildTransform(i);
        const btMatrix3x3& r = placement.getBasis();
        const btVector3& p = placement.getOrigin();
        for (int axis = 0; axis < 3; ++axis) {
            // Diagonal of R * I * R^T, plus the parallel-axis term.
            const btVector3 row = r.getRow(axis);
            // The last term adds the squared distance from the axis: an offset of (3, 0, 0) adds
            // nothing about x and 9 * partMass about y and z.
            inertia[axis] += row.x() * row.x() * local.x() + row.y() * row.y() * local.y() +
                             row.z() * row.z() * local.z() + partMass * (p.length2() - p[axis] * p[axis]);
        }
    }
    return inertia;
}
