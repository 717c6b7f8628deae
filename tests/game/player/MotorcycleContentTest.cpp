/*
 * Loads the settings file from the content directory, fills the mesh, material and clip libraries
 * through the motorcycles' own registration functions, and checks that the two sides fit: the
 * names used in the settings exist in the libraries, and the three models differ from each other.
 * No game is started. The fixture's constructor does the loading anew for each test, and the tests
 * just read the result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Scene.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/EngineLoops.h"
#include "game/data/SettingsLoader.h"
#include "game/player/MotorcycleMeshes.h"
#include "game/player/MotorcyclePalette.h"

namespace {

// No level is built here, so the ids and names the loader takes as the town's sites are written
// out by hand.
TownSites Town() {
    return {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
            {0, 1, 2, 3},
            {"Cottage", "TownHouse", "Apartment", "Bungalow", "CornerShop", "Villa"}};
}

class MotorcycleContentTest : public testing::Test {
  protected:
    // Problems met while loading are gathered in settings.faults, which the first test requires to
    // be empty.
    MotorcycleContentTest()
        : settings(SettingsLoader::Load(std::string(PIZZA_RIDER_CONTENT_DIR) + "/settings.json", Town())) {
        RegisterMotorcycleMeshes(meshes);
        RegisterMotorcycleMaterials(materials);
        // The clip library is a system of the scene, unlike the mesh and material libraries, which
        // are plain members.
        RegisterEngineLoops(scene.System<ClipLibrary>());
    }

    const std::vector<MotorcycleProperties>& Motorcycles() const {
        return settings.assets.gameSettings.motorcycleProperties;
    }

    SettingsLoadResult settings;
    MeshLibrary meshes;
    MaterialLibrary materials;
    Scene scene;
};

TEST_F(MotorcycleContentTest, ThreeModelsInTheirOrderWithTheirOwnSpeedHeatAndLook) {
    ASSERT_TRUE(settings.faults.empty());
    ASSERT_EQ(Motorcycles().size(), 3u);
    const char* names[] = {"Chopper", "Racing", "Vespa"};
    // Sets drop duplicates, so three entries after three inserts prove that no two models share a
    // value.
    std::set<float> speeds;
    std::set<float> capacities;
    std::set<std::set<std::string>> looks;
    std::set<std::string> clips;
    for (std::size_t i = 0; i < 3; ++i) {
        const MotorcycleProperties& bike = Motorcycles()[i];
        EXPECT_EQ(bike.MotorcycleName, names[i]);
        speeds.insert(bike.speed);
        capacities.insert(bike.warmingCapacity);
        // Keyed by mesh name, so the order of the parts and repeated meshes make no difference:
        // two looks differ when one has a mesh the other lacks.
        std::set<std::string> parts;
        for (const auto& part : bike.VisualProperties) parts.insert(part.mesh.value_or(""));
        for (const char* kind : {"BackWheel", "FrontWheel", "HandleBar", "Headlight", "Taillight"})
            EXPECT_TRUE(parts.contains(kind)) << bike.MotorcycleName << " lacks " << kind;
        looks.insert(parts);
        clips.insert(bike.clip);
    }
    EXPECT_EQ(speeds.size(), 3u);
    EXPECT_EQ(capacities.size(), 3u);
    EXPECT_EQ(looks.size(), 3u);
    EXPECT_EQ(clips.size(), 3u);
}

TEST_F(MotorcycleContentTest, EveryPartHasItsMeshAndOneMaterialPerSubMesh) {
    for (const MotorcycleProperties& bike : Motorcycles()) {
        for (const auto& part : bike.VisualProperties) {
            // A missing mesh ends the test here, because the next check reads its sub-meshes.
            const auto mesh = meshes.Find(part.mesh.value_or(""));
            ASSERT_NE(mesh, nullptr) << bike.MotorcycleName << ": no mesh " << part.mesh.value_or("null");
            EXPECT_EQ(mesh->SubMeshes().size(), part.materials.size())
                << bike.MotorcycleName << " " << *part.mesh;
            for (const std::string& material : part.materials)
                EXPECT_NE(materials.Find(material), nullptr)
                    << bike.MotorcycleName << ": no material " << material;
        }
    }
}

TEST_F(MotorcycleContentTest, EveryModelHasItsOwnSeamlessEngineLoop) {
    const ClipLibrary& clips = scene.System<ClipLibrary>();
    std::set<std::size_t> shapes;
    for (const MotorcycleProperties& bike : Motorcycles()) {
        const auto clip = clips.Find(bike.clip);
        ASSERT_NE(clip, nullptr) << bike.clip;
        EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
        // Pcm() holds one of several sample forms. Asking for the float one throws
        // std::bad_variant_access if the clip has another, which googletest reports as a failure.
        const auto& samples = std::get<std::vector<float>>(clip->Pcm());
        float peak = 0.0f;
        float largestStep = 0.0f;
        // Starts at 1 so that each sample has one before it to measure the step from.
        for (std::size_t i = 1; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_NEAR(peak, 0.7f, 1e-4f);
        // Looping from the last sample to the first is no bigger a jump than any inside the clip.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << bike.clip;
        // Hashes the raw bytes of the samples. Equal loops give equal hashes, so three different
        // hashes prove three different sounds, which the lengths can't show as each is 1 s.
        shapes.insert(std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float))));
    }
    EXPECT_EQ(shapes.size(), 3u);
}

}  // namespace
