#pragma once
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The six planes of a view volume, taken from a GL view-projection matrix (clip depth -1..1);
// lets the renderer skip objects nobody can see.
class Frustum {
  public:
    explicit Frustum(const glm::mat4& viewProjection);
    bool IntersectsSphere(glm::vec3 centre, float radius) const;

  private:
    std::array<glm::vec4, 6> planes_;  // inside where dot(plane.xyz, p) + plane.w >= 0
};
