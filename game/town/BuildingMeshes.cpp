/*
 * Builds each building mesh from simple shapes and registers it under the same name it is built
 * with. A chained shape object lays the walls first, and every later call appends to whichever
 * sub-mesh is open at that moment. The order of the chain therefore decides the sub-mesh a part
 * lands in: roof and awning calls come before Door, which opens the trim, and the window calls
 * follow it.
 */
#include "game/town/BuildingMeshes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshShapes.h"

namespace {

glm::mat4 At(glm::vec3 position) {
    return glm::translate(glm::mat4(1.0f), position);
}

// Walls of the given size standing on the ground, then the roof and trim sub-meshes.
class BuildingShape {
  public:
    BuildingShape(glm::vec3 walls) : walls_(walls) {
        // Lifted by half its height so the base rests on the ground: walls 4 high are centred at y
        // = 2.
        builder_.Append(MeshShapes::Box(walls), At({0, walls.y / 2, 0}));
        builder_.NextSubMesh();
    }
    // The overhang is the total added to the width and depth, so the default 0.5 juts out 0.25 on
    // each side. On walls 4 high, a roof of height 2.5 is centred at 5.25 and its base meets the
    // wall tops.
    BuildingShape& GableRoof(float height, float overhang = 0.5f) {
        builder_.Append(MeshShapes::Prism({walls_.x + overhang, height, walls_.z + overhang}),
                        At({0, walls_.y + height / 2, 0}));
        return *this;
    }
    BuildingShape& FlatRoof() {
        builder_.Append(MeshShapes::Box({walls_.x + 0.4f, 0.5f, walls_.z + 0.4f}),
                        At({0, walls_.y + 0.25f, 0}));
        return *this;
    }
    // Called before Door, so it shares the roof's sub-mesh and its material.
    BuildingShape& Awning() {
        builder_.Append(MeshShapes::Wedge({walls_.x + 0.4f, 0.8f, 1.8f}), At({0, 3.2f, walls_.z / 2 + 0.9f}));
        return *this;
    }
    // Starts the trim: a door in the middle of the front face.
    BuildingShape& Door() {
        builder_.NextSubMesh();
        builder_.Append(MeshShapes::Box({1.4f, 2.4f, 0.2f}), At({0, 1.2f, walls_.z / 2 + 0.05f}));
        return *this;
    }
    // A row of windows on the front and on both sides at one height.
    BuildingShape& Windows(float height, int perRow) {
        // Dividing by perRow + 1 keeps windows off the corners. Walls 8 wide with 3 per row give a
        // spacing of 2 and x = -2, 0, 2; at height 2.2 the middle one is skipped, at 5.4 all three
        // stay.
        const float spacing = walls_.x / static_cast<float>(perRow + 1);
        for (int i = 1; i <= perRow; ++i) {
            const float x = -walls_.x / 2 + spacing * static_cast<float>(i);
            if (std::abs(x) < 1.2f && height < 3.0f) continue;  // the door is there
            builder_.Append(MeshShapes::Box({1.1f, 1.1f, 0.15f}), At({x, height, walls_.z / 2 + 0.05f}));
        }
        // Each side gets a single centred window, whatever perRow is.
        for (float side : {-1.0f, 1.0f})
            builder_.Append(MeshShapes::Box({0.15f, 1.1f, 1.1f}),
                            At({side * (walls_.x / 2 + 0.05f), height, 0}));
        return *this;
    }
    Mesh Build(const char* name) const { return builder_.Build(name); }

  private:
    glm::vec3 walls_;
    MeshBuilder builder_;
};

}  // namespace

void RegisterBuildingMeshes(MeshLibrary& meshes) {
    meshes.Register("Cottage",
                    BuildingShape({8, 4, 7}).GableRoof(2.5f).Door().Windows(2.2f, 3).Build("Cottage"));
    meshes.Register("TownHouse", BuildingShape({8, 7.5f, 7})
                                     .GableRoof(2.0f)
                                     .Door()
                                     .Windows(2.2f, 3)
                                     .Windows(5.4f, 3)
                                     .Build("TownHouse"));
    meshes.Register("Apartment", BuildingShape({9, 11, 8})
                                     .FlatRoof()
                                     .Door()
                                     .Windows(2.2f, 4)
                                     .Windows(5.2f, 4)
                                     .Windows(8.2f, 4)
                                     .Build("Apartment"));
    meshes.Register(
        "Bungalow",
        BuildingShape({9, 3.5f, 7}).GableRoof(1.8f, 1.0f).Door().Windows(1.9f, 4).Build("Bungalow"));
    meshes.Register("CornerShop",
                    BuildingShape({8, 5, 7}).FlatRoof().Awning().Door().Windows(1.8f, 2).Build("CornerShop"));
    meshes.Register(
        "Villa",
        BuildingShape({9, 6, 8}).GableRoof(2.5f).Door().Windows(2.2f, 4).Windows(4.6f, 4).Build("Villa"));
}
