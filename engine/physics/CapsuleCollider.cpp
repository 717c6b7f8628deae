/*
 * Reduces radius, height and scale to a cap radius and a cylinder length in Scaled, which both the
 * Bullet shape and the volume start from, so the two agree.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/physics/ShapeLimits.h"

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

CapsuleCollider::Dimensions CapsuleCollider::Scaled(glm::vec3 scale) const {
    const glm::vec3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction_);
    // The two axes other than the capsule's own: for Y (1) these are 2 and 0, so z and x.
    const float cross = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = std::max(std::abs(radius_) * cross, kMinShapeExtent);
    const float height = std::abs(height_) * s[axis];
    // Radius 0.5 and height 2 along Y at scale (1, 2, 3) give radius 1.5, height 4 and cylinder 1.
    // A height below twice the radius leaves a ball.
    return {radius, std::max(height - 2.0f * radius, 0.0f)};
}

std::unique_ptr<btConvexInternalShape> CapsuleCollider::BuildShape(glm::vec3 scale) const {
    const Dimensions d = Scaled(scale);
    switch (direction_) {
        case CapsuleDirection::X:
            return std::make_unique<btCapsuleShapeX>(d.radius, d.cylinder);
        case CapsuleDirection::Y:
            return std::make_unique<btCapsuleShape>(d.radius, d.cylinder);
        case CapsuleDirection::Z:
            return std::make_unique<btCapsuleShapeZ>(d.radius, d.cylinder);
    }
    return nullptr;
}

float CapsuleCollider::Volume(glm::vec3 scale) const {
    const Dimensions d = Scaled(scale);
    const float r2 = d.radius * d.radius;
    // The cylinder plus the two caps, which together make one ball.
    return glm::pi<float>() * r2 * d.cylinder + 4.0f / 3.0f * glm::pi<float>() * r2 * d.radius;
}
