/*
 * Pins down the camera's conventions: screen points count pixels from the bottom left with y up,
 * and z is the depth along the view. The fixture's camera starts at the origin looking along +z
 * with a 540 by 960 picture. Projection is first checked against hand-worked points, then rays,
 * the inverse mapping and the GL matrices are checked against that projection. The last tests
 * cover how Camera::Main chooses among enabled cameras.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kEps = 1e-3f;

// A positive angle turns the view from +z towards +x.
glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}
// A positive angle tilts the view from +z down towards -y.
glm::quat Pitch(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

// The members are initialized in the order they stand: the scene must exist before its object, the
// object before its camera, and halfHeight before halfWidth, which is computed from it.
class CameraTest : public ::testing::Test {
  protected:
    Scene scene;
    GameObject& object = scene.CreateObject("Camera");
    Camera& camera = object.AddComponent<Camera>();
    // Half extents of the picture at depth 1.
    float halfHeight = std::tan(glm::radians(30.0f));
    float halfWidth = halfHeight * 540.0f / 960.0f;
};

void ExpectScreen(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

TEST_F(CameraTest, ProjectsCentreAndCornersOfTheDefaultPortraitPicture) {
    ExpectScreen(camera.WorldToScreenPoint({0, 0, 10}), {270, 480, 10});
    // The picture's half extents grow with depth, so at depth 4 its lower left corner lies 4 times
    // as far out as at depth 1.
    ExpectScreen(camera.WorldToScreenPoint({-halfWidth * 4, -halfHeight * 4, 4}), {0, 0, 4});
    ExpectScreen(camera.WorldToScreenPoint({halfWidth * 4, halfHeight * 4, 4}), {540, 960, 4});
    ExpectScreen(camera.WorldToScreenPoint({halfWidth * 2, -halfHeight * 2, 2}), {540, 0, 2});
}

TEST_F(CameraTest, KeepsCameraRightOnScreenRightAndUpOnScreenUp) {
    object.transform().SetPosition({5, 2, -3});
    object.transform().SetRotation(Yaw(90.0f));  // looks along +x; its right is -z
    // The camera stands at x = 5 and looks along +x, so x = 15 is straight ahead at depth 10.
    const glm::vec3 ahead = camera.WorldToScreenPoint({15, 2, -3});
    ExpectScreen(ahead, {270, 480, 10});
    EXPECT_GT(camera.WorldToScreenPoint(glm::vec3(15, 2, -3) + object.transform().Right()).x, 270.0f);
    EXPECT_GT(camera.WorldToScreenPoint({15, 3, -3}).y, 480.0f);
}

TEST_F(CameraTest, ATiltedCameraSeesTheGroundBelowTheCentreOfThePicture) {
    object.transform().SetPosition({0, 10, -10});
    object.transform().SetRotation(Pitch(45.0f));  // looking down at the origin
    // The origin is 10 below and 10 ahead, exactly on the 45 degree axis, so its depth is the
    // whole distance, the root of 10² + 10².
    ExpectScreen(camera.WorldToScreenPoint({0, 0, 0}), {270, 480, std::sqrt(200.0f)});
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -3}).y, 480.0f);
    EXPECT_GT(camera.WorldToScreenPoint({0, 0, 3}).y, 480.0f);
}

TEST_F(CameraTest, FollowsThePictureSize) {
    camera.SetPixelSize(1080, 1920);
    // Doubling both sides keeps the aspect ratio, so the fixture's half extents still mark the
    // corner.
    ExpectScreen(camera.WorldToScreenPoint({halfWidth, halfHeight, 1}), {1080, 1920, 1});
    EXPECT_THROW(camera.SetPixelSize(0, 10), std::invalid_argument);
}

TEST_F(CameraTest, RaysThroughScreenPointsHitTheProjectedWorldPoints) {
    object.transform().SetPosition({1, 8, -6});
    object.transform().SetRotation(Yaw(30.0f) * Pitch(50.0f));
    for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(4, 1, 3), glm::vec3(-2, 0.5f, 6)}) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, kEps);
        const glm::vec3 toWorld = world - ray.origin;
        // With a unit direction, the length of the cross product is the distance from the point to
        // the ray's line. The dot product below then rules out a ray that points the opposite way.
        EXPECT_NEAR(glm::length(glm::cross(ray.direction, toWorld)), 0.0f, 1e-2f);
        EXPECT_GT(glm::dot(ray.direction, toWorld), 0.0f);
        // The screen point still carries its depth in z, which is what makes the way back to a
        // single world point possible.
        const glm::vec3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
    }
}

TEST_F(CameraTest, GlMatricesPutPointsWhereWorldToScreenPointDoes) {
    object.transform().SetPosition({3, 12, -9});
    object.transform().SetRotation(Yaw(-20.0f) * Pitch(55.0f));
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(6, 1, 4), glm::vec3(-3, 2, 1)}) {
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        // Maps -1..1 to pixels: (x + 1) * 270 runs from 0 to 540, and (y + 1) * 480 from 0 to 960.
        EXPECT_NEAR((ndc.x + 1) * 270.0f, screen.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1) * 480.0f, screen.y, 1e-2f);
        EXPECT_GT(clip.w, 0.0f);  // in front of the camera
    }
}

// Deactivating the object and disabling the component both take a camera out of the choice; with
// none left, the result is null.
TEST(CameraMainTest, PrefersTheMainCameraTagAndForgetsDisabledCameras) {
    Scene scene;
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Camera& first = scene.CreateObject("First").AddComponent<Camera>();
    GameObject& mainObject = scene.CreateObject("Main");
    mainObject.SetTag("MainCamera");
    Camera& tagged = mainObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), &tagged);
    mainObject.SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

TEST(CameraMainTest, FollowsTagsChangedWhileTheCamerasAreEnabled) {
    Scene scene;
    Camera& first = scene.CreateObject("First").AddComponent<Camera>();
    const RenderWorld& world = scene.System<RenderWorld>();
    EXPECT_EQ(Camera::Main(world), &first);
    first.gameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(world), &first);  // a lone camera is the main one whatever its tag

    GameObject& second = scene.CreateObject("Second");
    Camera& later = second.AddComponent<Camera>();
    // Neither camera has the main tag now, so the earlier one stays main.
    EXPECT_EQ(Camera::Main(world), &first);
    second.SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(world), &later);
    EXPECT_EQ(Camera::Main(scene), &later);
    // Losing the tag hands the role back at once, with no camera being enabled again.
    second.SetTag("Untagged");
    EXPECT_EQ(Camera::Main(world), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &later);
}

}  // namespace
