#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

class RenderWorld;
class Scene;

// A perspective view from its object's position along the object's +z, with +y up and +x to
// the right of the picture. Screen points are in pixels from the bottom-left corner; their z
// is the depth in world units along the view direction. The object's scale is ignored.
class Camera : public Component {
  public:
    static constexpr int kDefaultPixelWidth = 540;
    static constexpr int kDefaultPixelHeight = 960;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null without one.
    static Camera* Main(Scene& scene);
    // The same from the scene's render world, for callers that keep it (it lives as long as
    // the scene) and ask every frame: no search for the system.
    static Camera* Main(const RenderWorld& world);

    // Vertical field of view in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return near_; }
    float FarClipPlane() const { return far_; }
    void SetClipPlanes(float near, float far);
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    // The size of the picture; the window sets it every frame, headless runs keep 540x960.
    void SetPixelSize(int width, int height);
    float Aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }
    glm::vec4 BackgroundColor() const { return background_; }
    void SetBackgroundColor(glm::vec4 color) { background_ = color; }

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // The world point at screen pixel (x, y) and depth z.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    // From the near plane through the screen pixel (x, y), away from the camera.
    Ray ScreenPointToRay(glm::vec2 screen) const;

    // Matrices for OpenGL's right-handed eye space and -1..1 clip depth. The view matrix
    // mirrors z, which keeps +x on the right of the picture.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    int pixelWidth_ = kDefaultPixelWidth;
    int pixelHeight_ = kDefaultPixelHeight;
    glm::vec4 background_{0.64f, 0.82f, 0.95f, 1.0f};
};
