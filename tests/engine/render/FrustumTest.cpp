/*
 * Builds a frustum from a camera 10 above and 10 behind the origin, tilted down to look at it, and
 * tests spheres inside and outside.
 */
#include "engine/render/Frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace {

TEST(FrustumTest, KeepsWhatTheCameraCanSeeAndDropsTheRest) {
    Scene scene;
    GameObject& object = scene.CreateObject("Camera");
    object.transform().SetPosition({0, 10, -10});
    object.transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)));
    Camera& camera = object.AddComponent<Camera>();
    camera.SetClipPlanes(0.3f, 100.0f);
    const Frustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
    EXPECT_TRUE(frustum.IntersectsSphere({0, 0, 0}, 0.5f));
    EXPECT_FALSE(frustum.IntersectsSphere({0, 10, -20}, 1.0f));    // behind the camera
    EXPECT_FALSE(frustum.IntersectsSphere({60, 0, 0}, 1.0f));      // far to the right
    // A radius of 60 reaches back to the origin, the centre of the view.
    EXPECT_TRUE(frustum.IntersectsSphere({60, 0, 0}, 60.0f));      // but big enough to reach in
    // This sphere lies on the view axis at a depth of about 156, so only the far plane at 100 can
    // reject it.
    EXPECT_FALSE(frustum.IntersectsSphere({0, -100, 100}, 1.0f));  // beyond the far plane
}

}  // namespace
