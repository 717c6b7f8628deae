/*
 * Turns a box's size and the object's lossy scale into a Bullet box shape and a volume.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeLimits.h"

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btConvexInternalShape> BoxCollider::BuildShape(glm::vec3 scale) const {
    // Bullet takes half extents: a side of 4 at scale -0.5 gives 1, and a side of 0 is raised to
    // kMinShapeExtent.
    const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(kMinShapeExtent));
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // The margin lies inside the box; thin boxes need a thinner one.
    const float thinnest = std::min({half.x, half.y, half.z});
    shape->setMargin(std::min(static_cast<float>(shape->getMargin()), thinnest * 0.5f));
    return shape;
}

float BoxCollider::Volume(glm::vec3 scale) const {
    const glm::vec3 extent = glm::abs(size_ * scale);
    return extent.x * extent.y * extent.z;
}
