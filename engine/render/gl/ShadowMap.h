#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/gl/GlHandle.h"

class Camera;

// The sun's depth picture of the part of the world the camera sees, for soft shadows.
class ShadowMap {
  public:
    explicit ShadowMap(int size = 1024);

    // Aims the light's box at what the camera sees up to `distance` and down to the ground.
    void Fit(const Camera& camera, glm::vec3 lightDirection, float distance, float groundHeight);
    const glm::mat4& LightViewProjection() const { return lightViewProjection_; }
    // The size of one shadow texel in world units.
    float TexelWorldSize() const { return texelWorld_; }

    // Binds the depth target and clears it; the caller draws the casters.
    void BeginPass() const;
    GLuint DepthTexture() const { return depth_.Id(); }
    int Size() const { return size_; }

  private:
    int size_;
    GlTexture depth_;
    GlFramebuffer framebuffer_;
    glm::mat4 lightViewProjection_{1.0f};
    float texelWorld_ = 0.0f;
};
