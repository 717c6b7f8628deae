/*
 * Moves one child without recomputing the compound's whole bounds: the local box only grows to
 * hold the new pose, never shrinks.
 */
#include "engine/physics/BodyCompoundShape.h"

void BodyCompoundShape::MoveChild(int index, const btTransform& pose) {
    // False skips the full recalculation over the children.
    updateChildTransform(index, pose, false);
    btVector3 min, max;
    getChildShape(index)->getAabb(pose, min, max);
    for (int i = 0; i < 3; ++i) {
        if (m_localAabbMin[i] > min[i]) m_localAabbMin[i] = min[i];
        if (m_localAabbMax[i] < max[i]) m_localAabbMax[i] = max[i];
    }
    ++m_updateRevision;
}
