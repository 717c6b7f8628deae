/*
 * Creates child objects for the rider, among them a pair that keeps facing the camera.
 */
#include "game/player/RiderCameraFacing.h"

#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "game/ui/LookToCamera.h"

GameObject& RiderChild(GameObject& parent, std::string name, glm::vec3 localPosition) {
    GameObject& child = parent.scene().CreateObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

CameraFacing FacingCamera(GameObject& parent, std::string name, glm::vec3 localPosition) {
    GameObject& holder = RiderChild(parent, std::move(name), localPosition);
    holder.AddComponent<LookToCamera>();
    GameObject& content = RiderChild(holder, "Content");
    // The half turn about x maps y to -y and z to -z. It sits on a child because LookToCamera
    // turns the holder itself.
    content.transform().SetLocalRotation(math::AngleAxis(180.0f, math::Right));
    return {holder, content};
}
