/*
 * Builds the town's looks into a scene and measures the building meshes they can draw on. The mesh
 * and material libraries are filled first, then handed to AddLook together with the default looks.
 */
#include "game/town/TownLooks.h"

#include <gtest/gtest.h>

#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Scene.h"
#include "game/town/BuildingMeshes.h"
#include "game/town/LookBuilder.h"
#include "game/town/TownPalette.h"

TEST(TownLooksTest, EveryLookBuildsFromTheTownsMeshesAndMaterials) {
    MeshLibrary meshes = MeshLibrary::WithBuiltInShapes();
    RegisterBuildingMeshes(meshes);
    MaterialLibrary materials;
    RegisterTownMaterials(materials);
    const LookLibraries libraries{meshes, materials, TownLooks::Default()};
    Scene scene;
    for (const std::string& name : TownLooks::Default().Names()) {
        GameObject& object = scene.CreateObject(name);
        ASSERT_NO_THROW(AddLook(object, name, libraries)) << name;
        // Each part becomes one direct child named after its mesh, so a look with four parts must
        // give four children.
        const std::size_t parts = TownLooks::Default().Find(name)->parts.size();
        ASSERT_EQ(object.transform().ChildCount(), static_cast<int>(parts)) << name;
        for (const Transform* child : object.transform().Children())
            EXPECT_EQ(child->gameObject().GetComponent<MeshFilter>()->SharedMesh()->Name(),
                      child->gameObject().Name());
    }
}

TEST(TownLooksTest, BuildingMeshesHaveWallsRoofAndTrimOnATenByTenFootprint) {
    // The built-in shapes are left out here, so the six names have to come from
    // RegisterBuildingMeshes itself.
    MeshLibrary meshes;
    RegisterBuildingMeshes(meshes);
    for (const char* name : {"Cottage", "TownHouse", "Apartment", "Bungalow", "CornerShop", "Villa"}) {
        const auto mesh = meshes.Find(name);
        ASSERT_NE(mesh, nullptr) << name;
        EXPECT_EQ(mesh->SubMeshes().size(), 3u) << name;
        const Bounds& bounds = mesh->GetBounds();
        EXPECT_NEAR(bounds.min.y, 0.0f, 1e-5f) << name << " stands on the ground";
        // Ten is an upper limit for width and depth, so a smaller building passes; height is not
        // limited.
        EXPECT_LE(bounds.Size().x, 10.0f) << name;
        EXPECT_LE(bounds.Size().z, 10.0f) << name;
    }
}
