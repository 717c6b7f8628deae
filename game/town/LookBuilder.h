#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/town/TownLooks.h"

class GameObject;
class MaterialLibrary;
class Mesh;
class MeshLibrary;

// The libraries the town's looks are made from.
struct LookLibraries {
    const MeshLibrary& meshes;
    const MaterialLibrary& materials;
    const TownLooks& looks;
};

// Shows a mesh on the object: a MeshFilter with the shared mesh and a MeshRenderer with the
// shared materials.
void ShowMesh(GameObject& object, std::shared_ptr<const Mesh> mesh, MeshRenderer::Materials materials);

// Builds the named look's parts as children of `parent`, each named after its mesh. The look
// and its meshes and materials must exist (the town's check makes sure before building).
void AddLook(GameObject& parent, std::string_view look, const LookLibraries& libraries);
