#include "game/camera/SightLineFader.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A camera high over the street looking north, a house just north of it and a person beyond
// the house: the camera sees the person only through the house.
struct SightLineFaderTest : ::testing::Test {
    SightLineFaderTest() {
        camera.transform().SetPosition({0, 18, 10});
        fader = &camera.AddComponent<SightLineFader>();
        SightLineFader::Occluder occluder;
        occluder.renderers.push_back(&Part("Walls", {0, 3, 5}, {8, 6, 8}));
        occluder.renderers.push_back(&Part("Roof", {0, 7, 5}, {8, 2, 8}));
        fader->occluders.push_back(occluder);
        fader->watched.push_back({&person, &person.transform(), {0, 1, 0}});
    }

    MeshRenderer& Part(const char* name, glm::vec3 position, glm::vec3 size) {
        GameObject& part = scene.CreateObject(name);
        part.transform().SetPosition(position);
        part.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<const Mesh>(MeshShapes::Box(size)));
        return part.AddComponent<MeshRenderer>();
    }
    float Opacity(int part) const {
        return fader->occluders[0].renderers.at(static_cast<std::size_t>(part))->Opacity();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(kFrame);
    }

    Scene scene;
    GameObject& camera = scene.CreateObject("Main Camera");
    GameObject& person = scene.CreateObject("Person");
    SightLineFader* fader = nullptr;
};

TEST_F(SightLineFaderTest, AHouseBetweenTheCameraAndAPersonFadesWholeAndComesBackOnceTheSightIsClear) {
    Frames(1);
    EXPECT_LT(Opacity(0), 1.0f);
    EXPECT_GT(Opacity(0), SightLineFader::kFadedOpacity);  // eased, not blinked
    Frames(30);
    EXPECT_FLOAT_EQ(Opacity(0), SightLineFader::kFadedOpacity);
    EXPECT_FLOAT_EQ(Opacity(1), SightLineFader::kFadedOpacity);

    person.transform().SetPosition({20, 0, 0});  // off to the side, in plain view
    Frames(30);
    EXPECT_FLOAT_EQ(Opacity(0), 1.0f);
    EXPECT_FLOAT_EQ(Opacity(1), 1.0f);
}

TEST_F(SightLineFaderTest, NothingFadesForWhatIsNotShownOrStandsInFrontOfTheHouse) {
    person.SetActive(false);
    Frames(30);
    EXPECT_FLOAT_EQ(Opacity(0), 1.0f);

    person.SetActive(true);
    person.transform().SetPosition({0, 0, 12});  // between the camera and the house
    Frames(30);
    EXPECT_FLOAT_EQ(Opacity(0), 1.0f);
}

}  // namespace
