/*
 * Turns the scene's mesh renderers into draw lists for one frame. Gather culls each renderer
 * against the camera and the shadow volume, then sorts its sub-meshes into opaque, caster and
 * transparent lists. Upload joins their instances in one buffer, after which the three draw
 * methods can run in whatever order the caller needs. The lists point into the mesh cache, so
 * gathered entries must stay there until drawing is done.
 */
#include "engine/render/gl/MeshScenePass.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/BufferOffset.h"
#include "engine/render/gl/GpuAtlas.h"
#include "engine/render/gl/GpuMeshCache.h"
#include "engine/scene/GameObject.h"

namespace {

const Material& DefaultMaterial() {
    static const Material material = [] {
        Material m;
        m.name = "Default";
        m.color = {0.8f, 0.8f, 0.8f, 1.0f};
        return m;
    }();
    return material;
}

// Without a texture, uvRect and tiling stay zero, and the zero in tiling.z marks the instance as
// untextured.
MeshInstance MakeInstance(const glm::mat4& model, const Material& material, const GpuAtlas& atlas) {
    MeshInstance instance;
    instance.model = model;
    instance.color = material.color;
    instance.emission = glm::vec4(material.emission, 0.0f);
    if (!material.texture.empty()) {
        instance.uvRect = atlas.SpriteUv(material.texture);
        instance.tiling = glm::vec4(material.textureTiling, 1.0f, 0.0f);
    }
    return instance;
}

}  // namespace

MeshScenePass::MeshScenePass() : instanceBuffer_(MakeBuffer()) {}

void MeshScenePass::Gather(const RenderWorld& world, const GpuAtlas& atlas, GpuMeshCache& cache,
                           std::uint64_t frame, const Frustum& view, const Frustum* shadowVolume,
                           glm::vec3 cameraPosition) {
    opaque_.Clear();
    casters_.Clear();
    transparent_.clear();
    transparentInstances_.clear();
    for (const MeshRenderer* renderer : world.MeshRenderers().Items()) {
        const MeshFilter* filter = renderer->Filter();
        if (!filter || !filter->SharedMesh()) continue;
        const auto& mesh = filter->SharedMesh();
        const Transform& transform = renderer->transform();
        const glm::mat4& model = transform.LocalToWorld();
        const Bounds& bounds = mesh->GetBounds();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(bounds.Center(), 1.0f));
        const glm::vec3 scale = transform.LossyScale();
        // Half the box diagonal times the largest scale factor encloses the mesh in any rotation.
        // A 2x2x2 box scaled by (1, 3, 1) gets a radius of about 1.73 * 3 = 5.2.
        const float radius = glm::length(bounds.Size()) * 0.5f * std::max({scale.x, scale.y, scale.z});
        const bool seen = view.IntersectsSphere(centre, radius);
        // A null shadow volume means nothing casts this frame. A caster outside the camera's view
        // is still kept, since its shadow may fall inside it.
        const bool casts =
            renderer->CastShadows() && shadowVolume && shadowVolume->IntersectsSphere(centre, radius);
        if (!seen && !casts) continue;

        const GpuMesh& gpu = cache.Get(mesh, frame);
        const auto& materials = renderer->SharedMaterials();
        for (std::size_t s = 0; s < mesh->SubMeshes().size(); ++s) {
            const Material* material =
                materials.empty() ? nullptr : materials[std::min(s, materials.size() - 1)].get();
            if (!material) material = &DefaultMaterial();
            MeshInstance instance = MakeInstance(model, *material, atlas);
            instance.color.a *= renderer->Opacity();
            const int subMesh = static_cast<int>(s);
            // Opacity is already multiplied in, so fading a renderer moves it from the opaque list
            // to the transparent one. See-through surfaces are not added to the casters and so
            // throw no shadow.
            if (instance.color.a < 1.0f) {
                if (seen) {
                    // The stored index is the position the instance takes in the push that
                    // follows. Sorting later reorders only these small records, and the index
                    // still finds the right instance.
                    transparent_.push_back(
                        {glm::distance(centre, cameraPosition), &gpu, subMesh, transparentInstances_.size()});
                    transparentInstances_.push_back(instance);
                }
                continue;
            }
            if (seen) opaque_.Add(gpu, subMesh, instance);
            if (casts) casters_.Add(gpu, subMesh, instance);
        }
    }
    // Farthest first, so that nearer surfaces blend over those behind them. Distance is measured
    // to the centre of the mesh's bounds, which all its sub-meshes share.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const TransparentDraw& a, const TransparentDraw& b) { return a.distance > b.distance; });
}

void MeshScenePass::Upload() {
    frameInstances_.clear();
    opaque_.AppendInstances(frameInstances_);
    casters_.AppendInstances(frameInstances_);
    const std::size_t transparentBase = frameInstances_.size();
    frameInstances_.insert(frameInstances_.end(), transparentInstances_.begin(), transparentInstances_.end());
    // Turns list positions into buffer positions: after 5 opaque and 3 caster instances, index 1
    // becomes 9. The shift adds to the stored value, so Upload must run exactly once after each
    // Gather.
    for (TransparentDraw& draw : transparent_) draw.instance += transparentBase;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frameInstances_.size() * sizeof(MeshInstance)),
                 frameInstances_.data(), GL_STREAM_DRAW);
}

int MeshScenePass::DrawShadowCasters() const {
    // BindInstanceSlots reads from the bound array buffer, and other drawing may have bound a
    // different one since Upload.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
    return casters_.Draw();
}

int MeshScenePass::DrawOpaque() const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
    return opaque_.Draw();
}

int MeshScenePass::DrawTransparent() const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
    // One call per surface keeps the far-to-near order, which grouping by mesh would break.
    for (const TransparentDraw& draw : transparent_) {
        const SubMesh& sub = draw.mesh->mesh->SubMeshes()[static_cast<std::size_t>(draw.subMesh)];
        glBindVertexArray(draw.mesh->vertexArray.Id());
        BindInstanceSlots(draw.instance);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                                BufferOffset(sub.firstIndex * sizeof(std::uint32_t)), 1);
    }
    glBindVertexArray(0);
    return static_cast<int>(transparent_.size());
}
