/*
 * Checks which way a label turns when LookToCamera runs inside a real Scene. Each test moves or
 * switches camera objects, calls Scene::Frame, and reads the label's transform, because the turn
 * only shows once a frame has run. The cases cover following a moving camera and choosing between
 * several cameras.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/ui/LookToCamera.h"

namespace {

TEST(LookToCameraTest, ForwardPointsAtTheMainCameraWithDownAsUp) {
    Scene scene;
    GameObject& camera = scene.CreateObject("Camera");
    camera.AddComponent<Camera>();
    camera.transform().SetPosition({3, 12, -9});
    GameObject& label = scene.CreateObject("Label");
    label.transform().SetPosition({1, 2, 4});
    label.AddComponent<LookToCamera>();

    scene.Frame(1.0f / 60.0f);
    const glm::vec3 toCamera = glm::normalize(glm::vec3(3, 12, -9) - glm::vec3(1, 2, 4));
    const glm::vec3 forward = label.transform().Forward();
    EXPECT_NEAR(forward.x, toCamera.x, 1e-5f);
    EXPECT_NEAR(forward.y, toCamera.y, 1e-5f);
    EXPECT_NEAR(forward.z, toCamera.z, 1e-5f);
    // The forward checks alone would accept any roll about the view axis; the sign of Up().y pins
    // the label upside down.
    EXPECT_LT(label.transform().Up().y, 0.0f);

    camera.transform().SetPosition({-20, 2, 4});  // follows the camera every frame
    scene.Frame(1.0f / 60.0f);
    EXPECT_NEAR(label.transform().Forward().x, -1.0f, 1e-5f);
}

TEST(LookToCameraTest, TurnsToACameraEnabledAfterItStartedAndToTheNewMainOne) {
    Scene scene;
    GameObject& label = scene.CreateObject("Label");
    label.AddComponent<LookToCamera>();
    scene.Frame(1.0f / 60.0f);  // no camera yet: left as it is
    // Forward is +z for an unrotated object, so a z near 1 means the frame left the rotation
    // alone.
    EXPECT_NEAR(label.transform().Forward().z, 1.0f, 1e-5f);

    GameObject& side = scene.CreateObject("Side");
    side.AddComponent<Camera>();
    side.transform().SetPosition({10, 0, 0});
    scene.Frame(1.0f / 60.0f);
    // Side has no tag, yet it is the sole camera, so the label at the origin turns to +x.
    EXPECT_NEAR(label.transform().Forward().x, 1.0f, 1e-5f);

    GameObject& main = scene.CreateObject("Main");
    main.transform().SetPosition({-10, 0, 0});
    main.AddComponent<Camera>();
    main.SetTag("MainCamera");
    scene.Frame(1.0f / 60.0f);
    EXPECT_NEAR(label.transform().Forward().x, -1.0f, 1e-5f);
    // With the tagged camera inactive, the label has to fall back to Side and swing from -x to +x.
    main.SetActive(false);
    scene.Frame(1.0f / 60.0f);
    EXPECT_NEAR(label.transform().Forward().x, 1.0f, 1e-5f);
}

}  // namespace
