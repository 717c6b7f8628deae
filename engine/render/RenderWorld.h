#pragma once
#include <algorithm>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/SceneSystem.h"

class Scene;
class Camera;
class DirectionalLight;
class MeshRenderer;
class ParticleEffect;
class SpriteRenderer;
class TextLabel3D;

// The live members of one kind, in the order they were enabled.
template <class T>
class LiveList {
  public:
    void Add(T& item) { items_.push_back(&item); }
    void Remove(T& item) { items_.erase(std::find(items_.begin(), items_.end(), &item)); }
    const std::vector<T*>& Items() const { return items_; }

  private:
    std::vector<T*> items_;
};

// Scene-wide look: sky and ground ambient light, distance fog and the reach of shadows.
struct RenderSettings {
    glm::vec3 ambientSky{0.44f, 0.48f, 0.58f};
    glm::vec3 ambientGround{0.30f, 0.27f, 0.26f};
    glm::vec4 fogColor{0.64f, 0.82f, 0.95f, 1.0f};
    float fogStart = 60.0f;
    float fogEnd = 160.0f;
    float shadowDistance = 80.0f;  // shadows are drawn this far from the camera
    float groundHeight = 0.0f;     // and no lower than this
};

// What there is to draw in a scene: every render component registers here while it is enabled
// on an active object, so the renderer walks these lists instead of the whole scene.
class RenderWorld : public SceneSystem {
  public:
    explicit RenderWorld(Scene&) {}

    LiveList<MeshRenderer>& MeshRenderers() { return meshRenderers_; }
    LiveList<SpriteRenderer>& SpriteRenderers() { return spriteRenderers_; }
    LiveList<TextLabel3D>& TextLabels() { return textLabels_; }
    LiveList<Camera>& Cameras() { return cameras_; }
    LiveList<DirectionalLight>& Lights() { return lights_; }
    LiveList<ParticleEffect>& ParticleEffects() { return particleEffects_; }
    const LiveList<MeshRenderer>& MeshRenderers() const { return meshRenderers_; }
    const LiveList<SpriteRenderer>& SpriteRenderers() const { return spriteRenderers_; }
    const LiveList<TextLabel3D>& TextLabels() const { return textLabels_; }
    const LiveList<Camera>& Cameras() const { return cameras_; }
    const LiveList<DirectionalLight>& Lights() const { return lights_; }
    const LiveList<ParticleEffect>& ParticleEffects() const { return particleEffects_; }

    RenderSettings& Settings() { return settings_; }
    const RenderSettings& Settings() const { return settings_; }

  private:
    LiveList<MeshRenderer> meshRenderers_;
    LiveList<SpriteRenderer> spriteRenderers_;
    LiveList<TextLabel3D> textLabels_;
    LiveList<Camera> cameras_;
    LiveList<DirectionalLight> lights_;
    LiveList<ParticleEffect> particleEffects_;
    RenderSettings settings_;
};
