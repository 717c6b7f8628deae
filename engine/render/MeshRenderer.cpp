/*
 * Lists the renderer in its scene's RenderWorld from OnEnable to OnDisable, and reads or replaces
 * its materials and its cached mesh filter.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

std::shared_ptr<const Material> MeshRenderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    materials_.clear();
    materials_.push_back(std::move(material));
}

MeshFilter* MeshRenderer::Filter() const {
    // A miss is not remembered, so a filter added later is found by the next call.
    if (!filter_) filter_ = gameObject().GetComponent<MeshFilter>();
    return filter_;
}

void MeshRenderer::OnEnable() {
    scene().System<RenderWorld>().MeshRenderers().Add(*this);
}
void MeshRenderer::OnDisable() {
    scene().System<RenderWorld>().MeshRenderers().Remove(*this);
}
