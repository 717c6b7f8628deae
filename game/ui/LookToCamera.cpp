#include "game/ui/LookToCamera.h"

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void LookToCamera::Update() {
    const Camera* camera = Camera::Main(scene());
    if (!camera) return;
    const math::Vec3 toCamera = camera->transform().Position() - transform().Position();
    transform().SetRotation(math::LookRotation(toCamera, math::Down));
}
