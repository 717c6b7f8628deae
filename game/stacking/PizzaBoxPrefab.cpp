/*
 * Registers the builder that the prefab factory runs for a pizza box. Each box is a root object
 * carrying the StackableBase, with two child objects for the cardboard body and the lid, so moving
 * or scaling the root carries both parts along. Meshes and materials are created once, at
 * registration, and shared by the boxes.
 */
#include "game/stacking/PizzaBoxPrefab.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/Scene.h"
#include "game/core/PrefabFactory.h"
#include "game/core/PrefabIds.h"
#include "game/stacking/StackableBase.h"

namespace {
// Sized to the settings' stackOffsetBetween (0.22): boxes in a column just touch.
constexpr glm::vec3 kBoxSize{0.7f, 0.16f, 0.7f};
// Narrower than the box by 0.04, which leaves a rim of 0.02 on each side.
constexpr glm::vec3 kLidSize{0.66f, 0.04f, 0.66f};

std::shared_ptr<const Material> Colored(std::string name, glm::vec4 color) {
    Material material;
    material.name = std::move(name);
    material.color = color;
    return std::make_shared<const Material>(std::move(material));
}

// Made once and shared by every copy, like any other look.
struct PizzaBoxLook {
    std::shared_ptr<const Mesh> boxMesh = std::make_shared<const Mesh>(MeshShapes::Box(kBoxSize));
    std::shared_ptr<const Mesh> lidMesh = std::make_shared<const Mesh>(MeshShapes::Box(kLidSize));
    std::shared_ptr<const Material> cardboard = Colored("PizzaBoxCardboard", {0.86f, 0.68f, 0.44f, 1.0f});
    std::shared_ptr<const Material> lid = Colored("PizzaBoxLid", {0.85f, 0.18f, 0.14f, 1.0f});
};

// Takes the pointers by value: callers pass copies from the shared look, and only those copies are
// moved from.
void ShowPart(GameObject& part, std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material) {
    part.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    part.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
}

GameObject& BuildPizzaBox(Scene& scene, Transform& parent, const PizzaBoxLook& look) {
    GameObject& box = CreatePrefabRoot(scene, parent, PrefabIds::PizzaBox, "PizzaBox");
    box.AddComponent<StackableBase>();
    // The box's origin is its middle, the point stacks and jumps aim at.
    GameObject& body = scene.CreateObject("Box", &box.transform());
    ShowPart(body, look.boxMesh, look.cardboard);
    GameObject& lid = scene.CreateObject("Lid", &box.transform());
    // Half of both heights is 0.10, less 0.01 to sink the lid into the body: its centre sits at
    // 0.09 and its underside at 0.07, below the body's top at 0.08, so no gap shows.
    lid.transform().SetLocalPosition({0.0f, (kBoxSize.y + kLidSize.y) * 0.5f - 0.01f, 0.0f});
    ShowPart(lid, look.lidMesh, look.lid);
    return box;
}
}  // namespace

void RegisterPizzaBoxPrefab(PrefabFactory& factory) {
    // The lambda owns the look, which therefore lives as long as the builder or a box using its
    // meshes and materials.
    factory.Register(
        "PizzaBox", PrefabIds::PizzaBox,
        [look = std::make_shared<const PizzaBoxLook>()](Scene& scene, Transform& parent) -> GameObject& {
            return BuildPizzaBox(scene, parent, *look);
        });
}
