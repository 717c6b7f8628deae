/*
 * Converts between world points and picture pixels, builds the GL matrices and picks the main
 * camera. Enabling a camera adds it to the list in RenderWorld and disabling removes it, and that
 * list is where Main looks. The point conversions work in the camera's own axes with +z forward
 * and do not go through the matrices, so a change to the projection must be made in both.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <vector>

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

Camera* Camera::Main(Scene& scene) {
    const RenderWorld* world = scene.FindSystem<RenderWorld>();
    return world ? Main(*world) : nullptr;
}

Camera* Camera::Main(const RenderWorld& world) {
    const std::vector<Camera*>& cameras = world.Cameras().Items();
    if (cameras.empty()) return nullptr;
    // A lone camera is the main one whatever its tag; the game has just the one.
    if (cameras.size() > 1)
        for (Camera* camera : cameras)
            if (camera->gameObject().CompareTag("MainCamera")) return camera;
    return cameras.front();
}

void Camera::SetClipPlanes(float near, float far) {
    // The negated comparisons also reject NaN, for which every comparison is false.
    if (!(near > 0.0f) || !(far > near))
        throw std::invalid_argument("camera clip planes need 0 < near < far");
    near_ = near;
    far_ = far;
}

void Camera::SetPixelSize(int width, int height) {
    // Both sizes are divisors later: the height in Aspect, and both in ScreenToWorldPoint.
    if (width <= 0 || height <= 0) throw std::invalid_argument("camera picture size must be positive");
    pixelWidth_ = width;
    pixelHeight_ = height;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 local = glm::inverse(transform().Rotation()) * (world - transform().Position());
    // At a 90 degree field of view focal is 1, so the local point (0, 5, 5) gets ndc.y = 1 and
    // lands on the top edge. A point behind the camera comes back with negative z and mirrored x
    // and y, so check z before using them.
    const float focal = 1.0f / std::tan(glm::radians(fieldOfView_) * 0.5f);
    const glm::vec2 ndc(local.x * focal / (Aspect() * local.z), local.y * focal / local.z);
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(pixelWidth_),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(pixelHeight_), local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const float focal = 1.0f / std::tan(glm::radians(fieldOfView_) * 0.5f);
    const glm::vec2 ndc(screen.x / static_cast<float>(pixelWidth_) * 2.0f - 1.0f,
                        screen.y / static_cast<float>(pixelHeight_) * 2.0f - 1.0f);
    // Reverses the division by depth in WorldToScreenPoint: the same pixel lies twice as far from
    // the view axis at twice the depth.
    const glm::vec3 local(ndc.x * Aspect() / focal * screen.z, ndc.y / focal * screen.z, screen.z);
    return transform().Position() + transform().Rotation() * local;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 origin = ScreenToWorldPoint({screen, near_});
    // The origin is already on the line from the camera through the pixel, and a near plane above
    // 0 keeps this difference from being zero.
    return {origin, glm::normalize(origin - transform().Position())};
}

glm::mat4 Camera::ViewMatrix() const {
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
    // The mirror comes after the move into camera axes: a point 5 units ahead has local z 5 and
    // eye z -5, as GL expects.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView_), Aspect(), near_, far_);
}

void Camera::OnEnable() {
    scene().System<RenderWorld>().Cameras().Add(*this);
}
void Camera::OnDisable() {
    scene().System<RenderWorld>().Cameras().Remove(*this);
}
