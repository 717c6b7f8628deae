/*
 * Checks that a motorcycle's list of parts is turned into child objects of the rider, and that the
 * overheat smoke and speech bubble are shown and hidden correctly. The fixture fills a mesh and a
 * material library and hands them to the visuals, whose Initialize then looks up each part's names
 * in them. Two sample motorcycles of different sizes serve to test a first build and a rebuild.
 * Replaced parts only leave the scene when a frame ends, so the tests that list the rider's
 * children run a frame first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/Scene.h"
#include "game/data/Constants.h"
#include "game/data/MotorcycleProperties.h"
#include "game/player/MotorcycleMeshes.h"
#include "game/player/MotorcyclePalette.h"
#include "game/player/PlayerVisuals.h"

namespace {

// Gives each part a quarter turn and half size besides its position, so a build that dropped the
// rotation or the scale would not pass by matching the defaults.
Structs::VisualProperties Part(const char* mesh, std::vector<std::string> materials, glm::vec3 position) {
    Structs::Transform placement;
    placement.localPosition = position;
    placement.localEulerAngles = {0, 90, 0};
    placement.localScale = {0.5f, 0.5f, 0.5f};
    return {std::string(mesh), SharedArray<std::string>(std::move(materials)), placement};
}

MotorcycleProperties FiveParts() {
    MotorcycleProperties bike;
    bike.MotorcycleName = "Vespa";
    bike.VisualProperties = {Part("BackWheel", {"Rubber", "Silver"}, {0, 0.3f, -0.5f}),
                             Part("FrontWheel", {"Rubber", "Silver"}, {0, 0.3f, 0.6f}),
                             Part("HandleBar", {"Mint", "Chrome"}, {0, 1, 0.5f}),
                             Part("VespaBody", {"Mint"}, {0, 0.5f, -0.2f}),
                             Part("VespaSeat", {"Cream"}, {0, 0.8f, -0.2f})};
    return bike;
}

// Has fewer parts than the five-part motorcycle and shares no mesh name with it, so after a
// rebuild a leftover part shows up both in the count and by name.
MotorcycleProperties ThreeParts() {
    MotorcycleProperties bike;
    bike.MotorcycleName = "Racing";
    bike.VisualProperties = {Part("RacingBody", {"RacingBlue"}, {0, 0.7f, 0}),
                             Part("RacingSeat", {"Black"}, {0, 0.9f, -0.4f}),
                             Part("Taillight", {"BrakeLight"}, {0, 0.9f, -0.8f})};
    return bike;
}

class PlayerVisualsTest : public testing::Test {
  protected:
    // The rider and the visuals are references to objects created in the scene. Members are
    // initialised in the order of their declaration, so the scene has to stay declared before
    // both.
    PlayerVisualsTest() : rider(scene.CreateObject("Player")), visuals(rider.AddComponent<PlayerVisuals>()) {
        RegisterMotorcycleMeshes(meshes);
        RegisterMotorcycleMaterials(materials);
        visuals.meshes = &meshes;
        visuals.materials = &materials;
        visuals.overheatParticle =
            &scene.CreateObject("Smoke", &rider.transform()).AddComponent<ParticleEffect>();
        visuals.overheatResponse = &scene.CreateObject("Bubble", &rider.transform());
        visuals.overheatResponseText = &visuals.overheatResponse->AddComponent<TextLabel3D>();
    }

    // The objects showing a mesh under the rider, in child order.
    std::vector<std::string> PartsUnderRider() const {
        // The smoke and the bubble are children of the rider as well; asking for an active object
        // with a MeshFilter keeps them out of the list.
        std::vector<std::string> names;
        for (const Transform* child : rider.transform().Children())
            if (child->gameObject().GetComponent<MeshFilter>() && child->gameObject().ActiveSelf())
                names.push_back(child->gameObject().Name());
        return names;
    }

    Scene scene;
    MeshLibrary meshes;
    MaterialLibrary materials;
    GameObject& rider;
    PlayerVisuals& visuals;
};

TEST_F(PlayerVisualsTest, EachEntryBecomesAPartNamedAfterItsMeshInEntryOrder) {
    const MotorcycleProperties bike = FiveParts();
    visuals.Initialize(nullptr, bike);
    // An assertion that ends the test, because the loop indexes both lists up to five.
    ASSERT_EQ(visuals.allVisuals.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const GameObject& part = *visuals.allVisuals[i];
        const Structs::VisualProperties& entry = bike.VisualProperties[i];
        EXPECT_EQ(part.Name(), *entry.mesh);
        EXPECT_EQ(part.transform().Parent(), &rider.transform());
        EXPECT_EQ(part.transform().LocalPosition(), entry.transform.localPosition);
        // A quarter turn about y takes the forward axis from z to x. The tolerance covers the
        // rounding of the rotation, while position and scale are compared exactly.
        EXPECT_NEAR(part.transform().Forward().x, 1.0f, 1e-5f);  // turned 90 degrees about y
        EXPECT_EQ(part.transform().LocalScale(), entry.transform.localScale);
        // Shared, not copied: every rider showing the mesh draws the library's one.
        EXPECT_EQ(part.GetComponent<MeshFilter>()->SharedMesh(), meshes.Get(*entry.mesh));
        const auto& shown = part.GetComponent<MeshRenderer>()->SharedMaterials();
        ASSERT_EQ(shown.size(), entry.materials.size());
        for (std::size_t m = 0; m < shown.size(); ++m) EXPECT_EQ(shown[m], materials.Get(entry.materials[m]));
    }
}

TEST_F(PlayerVisualsTest, RebuildingLeavesOnlyTheNewMotorcyclesParts) {
    visuals.Initialize(nullptr, FiveParts());
    visuals.Initialize(nullptr, ThreeParts());
    scene.Frame(1.0f / 60.0f);  // destroyed objects leave at the end of the frame
    EXPECT_EQ(PartsUnderRider(), (std::vector<std::string>{"RacingBody", "RacingSeat", "Taillight"}));
    EXPECT_EQ(visuals.allVisuals.size(), 3u);
    // Building the same motorcycle again has to replace its parts too. The names would be the same
    // either way, so the count tells: 3, not 6.
    visuals.Initialize(nullptr, ThreeParts());
    scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(PartsUnderRider().size(), 3u);
}

TEST_F(PlayerVisualsTest, OverheatResponseSaysOneOfTheFiveLinesAndHidesWithTheSmoke) {
    const auto& lines = Constants::Game::PlayerResponses::all;
    std::set<std::string> said;
    // The line is picked anew on each call, so the test draws often enough to meet all of them.
    // With five equally likely lines, the chance that 200 draws miss one is about 5 * 0.8^200, or
    // 2e-19.
    for (int i = 0; i < 200; ++i) {
        visuals.ToggleOverheatResponse(true);
        EXPECT_TRUE(visuals.overheatResponse->ActiveSelf());
        const std::string& text = visuals.overheatResponseText->Text();
        EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end()) << text;
        said.insert(text);
    }
    // Each text was found among the lines above, so equal sizes mean that every line has been said
    // at least once.
    EXPECT_EQ(said.size(), lines.size());

    // The smoke is started by hand, so that its stopping below can only come from switching the
    // response off.
    visuals.overheatParticle->Play();
    visuals.ToggleOverheatResponse(false);
    EXPECT_FALSE(visuals.overheatResponse->ActiveSelf());
    EXPECT_FALSE(visuals.overheatParticle->IsPlaying());
}

TEST_F(PlayerVisualsTest, RebuildHidesTheOverheatEffectsAtOnce) {
    visuals.Initialize(nullptr, FiveParts());
    visuals.overheatParticle->Play();
    visuals.ToggleOverheatResponse(true);
    visuals.Initialize(nullptr, ThreeParts());
    // No frame runs between the rebuild and these checks: the effects must be off when Initialize
    // returns, unlike the old parts, which wait for the end of the frame.
    EXPECT_FALSE(visuals.overheatResponse->ActiveSelf());
    EXPECT_FALSE(visuals.overheatParticle->IsPlaying());
}

}  // namespace
