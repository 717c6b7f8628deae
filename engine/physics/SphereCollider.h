#pragma once
#include "engine/physics/Collider.h"

// A ball around its centre; its radius scales with the largest axis of the object's scale.
class SphereCollider final : public Collider {
  public:
    explicit SphereCollider(float radius = 0.5f, glm::vec3 center = glm::vec3(0.0f))
        : Collider(center), radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

  private:
    std::unique_ptr<btConvexInternalShape> BuildShape(glm::vec3 scale) const override;
    float Volume(glm::vec3 scale) const override;
    float ScaledRadius(glm::vec3 scale) const;

    float radius_;
};
