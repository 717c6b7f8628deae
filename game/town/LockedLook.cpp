/*
 * Swaps a look's materials for one locked material and back, keeping each mesh's own in a list
 * filled on first use.
 */
#include "game/town/LockedLook.h"

#include "engine/render/MaterialLibrary.h"
#include "engine/scene/GameObject.h"

void LockedLook::Show(bool locked) {
    // Captured once: capturing again while locked would record the locked material as the mesh's
    // own and lose the originals.
    if (worn_.empty()) {
        std::vector<MeshRenderer*> renderers;
        gameObject().GetComponentsInChildren(renderers, true);
        for (MeshRenderer* renderer : renderers) worn_.push_back({renderer, renderer->SharedMaterials()});
    }
    for (const Worn& worn : worn_)
        worn.renderer->SetSharedMaterials(locked ? MeshRenderer::Materials(worn.own.size(), locked_)
                                                 : worn.own);
}

LockedLook* AddLockedLook(GameObject& look, const MaterialLibrary& materials,
                          std::string_view lockedMaterial) {
    if (lockedMaterial.empty()) return nullptr;
    return &look.AddComponent<LockedLook>(materials.Get(lockedMaterial));
}
