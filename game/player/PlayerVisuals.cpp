/*
 * Rebuilds the rider's motorcycle from a list of parts and drives the charge bar and the overheat
 * effects. The scene pointers and both libraries must be set before Initialize runs, because it
 * looks up meshes and materials and switches the overheat effects off. Afterwards the bar and the
 * overheat response can be changed independently of each other.
 */
#include "game/player/PlayerVisuals.h"

#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/math/Rotation.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/data/Constants.h"
#include "game/data/MotorcycleProperties.h"

namespace {

// Keeps the order of the names, so the renderer receives its materials in the order in which the
// part lists them.
MeshRenderer::Materials SharedMaterials(const MaterialLibrary& library,
                                        const SharedArray<std::string>& names) {
    MeshRenderer::Materials materials;
    for (const std::string& name : names) materials.push_back(library.Get(name));
    return materials;
}

}  // namespace

void PlayerVisuals::Initialize(PlayerController* playerController,
                               const MotorcycleProperties& motorcycleProperties) {
    controller = playerController;
    // Goes through the list rather than the rider's children, so the collider child, the bar and
    // the figure survive a rebuild.
    for (GameObject* part : allVisuals) scene().Destroy(*part);
    allVisuals.clear();

    std::vector<GameObject*> parts;
    for (const Structs::VisualProperties& entry : motorcycleProperties.VisualProperties) {
        GameObject& part = scene().CreateObject("Object", &transform());
        MeshFilter& filter = part.AddComponent<MeshFilter>();
        MeshRenderer& renderer = part.AddComponent<MeshRenderer>();
        Transform& placement = part.transform();
        // The placement is local to the rider, since the part was created under its transform.
        placement.SetLocalPosition(entry.transform.localPosition);
        placement.SetLocalRotation(math::FromEuler(entry.transform.localEulerAngles));
        placement.SetLocalScale(entry.transform.localScale);
        // A part without a mesh is refused by the settings check; it would stay an empty "Object".
        if (entry.mesh) {
            filter.SetSharedMesh(meshes->Get(*entry.mesh));
            part.SetName(filter.SharedMesh()->Name());
        }
        renderer.SetSharedMaterials(SharedMaterials(*materials, entry.materials));
        parts.push_back(&part);
    }
    ToggleOverheatResponse(false);
    // Stored last, once every part exists; until then the list is empty.
    allVisuals = std::move(parts);
}

void PlayerVisuals::ToggleOverheatResponse(bool enable) {
    overheatResponse->SetActive(enable);
    // Enabling picks a line of text but leaves the smoke alone; only disabling touches the
    // particle effect, by stopping it.
    if (enable) {
        const auto& lines = Constants::Game::PlayerResponses::all;
        const int index = scene().GetRandom().Range(0, static_cast<int>(lines.size()));
        overheatResponseText->SetText(lines[static_cast<std::size_t>(index)]);
    } else {
        overheatParticle->Stop();
    }
}

// Passes the fraction on unclamped; the charge that feeds it can go slightly above 1.
void PlayerVisuals::FillBar(float to) {
    fillImage->SetFillAmount(to);
}

void PlayerVisuals::ResetBar() {
    fillImage->SetFillAmount(0.0f);
}
