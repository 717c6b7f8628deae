#pragma once
#include "engine/physics/Collider.h"

// A box of the given size around its centre, in the object's axes.
class BoxCollider final : public Collider {
  public:
    explicit BoxCollider(glm::vec3 size = glm::vec3(1.0f), glm::vec3 center = glm::vec3(0.0f))
        : Collider(center), size_(size) {}

    glm::vec3 Size() const { return size_; }
    void SetSize(glm::vec3 size);

  private:
    std::unique_ptr<btConvexInternalShape> BuildShape(glm::vec3 scale) const override;
    float Volume(glm::vec3 scale) const override;

    glm::vec3 size_;
};
