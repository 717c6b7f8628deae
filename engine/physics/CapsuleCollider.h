#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

// The object axis a capsule runs along.
enum class CapsuleDirection : std::uint8_t { X, Y, Z };

// A capsule around its centre: height is the full length, caps included. The radius scales
// with the larger of the two cross axes of the object's scale, the height with its own.
class CapsuleCollider final : public Collider {
  public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f,
                             CapsuleDirection direction = CapsuleDirection::Y,
                             glm::vec3 center = glm::vec3(0.0f))
        : Collider(center), radius_(radius), height_(height), direction_(direction) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

  private:
    struct Dimensions {
        float radius;
        float cylinder;  // length between the centres of the caps
    };
    Dimensions Scaled(glm::vec3 scale) const;
    std::unique_ptr<btConvexInternalShape> BuildShape(glm::vec3 scale) const override;
    float Volume(glm::vec3 scale) const override;

    float radius_;
    float height_;
    CapsuleDirection direction_;
};
