#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

// Sunlight shining along its object's +z. The first enabled light lights the scene and casts
// its shadows.
class DirectionalLight : public Component {
  public:
    glm::vec3 Color() const { return color_; }
    void SetColor(glm::vec3 color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    // 0 leaves shadowed places fully lit, 1 takes all of this light away from them.
    float ShadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float strength) { shadowStrength_ = strength; }
    // The direction the light travels, in world axes.
    glm::vec3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    glm::vec3 color_{1.0f, 0.96f, 0.88f};
    float intensity_ = 0.8f;
    float shadowStrength_ = 0.6f;
};
