/*
 * Puts meshes on scene objects, either one mesh at a time or as a whole named look whose parts
 * become children of the given object.
 */
#include "game/town/LookBuilder.h"

#include <stdexcept>
#include <string>

#include "engine/math/Rotation.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Scene.h"

// Adds both components itself, so the object should have neither of them yet.
void ShowMesh(GameObject& object, std::shared_ptr<const Mesh> mesh, MeshRenderer::Materials materials) {
    object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    object.AddComponent<MeshRenderer>().SetSharedMaterials(std::move(materials));
}

void AddLook(GameObject& parent, std::string_view look, const LookLibraries& libraries) {
    const TownLook* found = libraries.looks.Find(look);
    // Thrown before any child is created, so an unknown name leaves the parent unchanged.
    if (!found) throw std::out_of_range("no look named \"" + std::string(look) + "\"");
    for (const LookPart& part : found->parts) {
        GameObject& piece = parent.scene().CreateObject(part.mesh, &parent.transform());
        piece.transform().SetLocalPositionAndRotation(part.position, math::FromEuler(part.eulerAngles));
        piece.transform().SetLocalScale(part.scale);
        MeshRenderer::Materials materials;
        // Materials keep the order in which the part lists them.
        for (const std::string& material : part.materials)
            materials.push_back(libraries.materials.Get(material));
        ShowMesh(piece, libraries.meshes.Get(part.mesh), std::move(materials));
    }
}
