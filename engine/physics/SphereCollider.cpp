/*
 * Turns a radius and an object's scale into Bullet's ball shape and its volume, both through
 * ScaledRadius, so the two agree on size.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/physics/ShapeLimits.h"

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    // Comes after the store, so anything rebuilt from here reads the new radius.
    ShapeChanged();
}

float SphereCollider::ScaledRadius(glm::vec3 scale) const {
    const glm::vec3 s = glm::abs(scale);
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; a zero radius or scale gives kMinShapeExtent.
    return std::max(std::abs(radius_) * std::max({s.x, s.y, s.z}), kMinShapeExtent);
}

std::unique_ptr<btConvexInternalShape> SphereCollider::BuildShape(glm::vec3 scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

float SphereCollider::Volume(glm::vec3 scale) const {
    const float r = ScaledRadius(scale);
    return 4.0f / 3.0f * glm::pi<float>() * r * r * r;
}
