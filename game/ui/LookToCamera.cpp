/*
 * Turns the object to the main camera on each update, looking up the render world until it is
 * found; without a world or a camera the rotation is left as it was.
 */
#include "game/ui/LookToCamera.h"

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void LookToCamera::Update() {
    // No render world yet means no camera has ever been enabled.
    if (!world_) world_ = scene().FindSystem<RenderWorld>();
    if (!world_) return;
    const Camera* camera = Camera::Main(*world_);
    if (!camera) return;
    Transform& self = transform();
    const math::Vec3 toCamera = camera->transform().Position() - self.Position();
    self.SetRotation(math::LookRotation(toCamera, math::Down));
}
