#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/MeshBatch.h"

class Frustum;
class GpuAtlas;
class GpuMeshCache;
class RenderWorld;
struct GpuMesh;

// The scene's meshes for one frame: opaque copies batched per sub-mesh (one instanced call
// each), shadow casters likewise, see-through surfaces sorted far to near. All instance data
// goes up in one buffer.
class MeshScenePass {
  public:
    MeshScenePass();

    // Only what the camera (or, for casters, the shadow box) can see is kept.
    void Gather(const RenderWorld& world, const GpuAtlas& atlas, GpuMeshCache& cache, std::uint64_t frame,
                const Frustum& view, const Frustum* shadowVolume, glm::vec3 cameraPosition);
    void Upload();
    // Each returns its number of draw calls; the caller has set up the program and state.
    int DrawShadowCasters() const;
    int DrawOpaque() const;
    int DrawTransparent() const;

    int InstanceCount() const { return opaque_.InstanceCount() + static_cast<int>(transparent_.size()); }

  private:
    struct TransparentDraw {
        float distance;
        const GpuMesh* mesh;
        int subMesh;
        std::size_t instance;  // index into the frame's instances once uploaded
    };

    MeshBatch opaque_;
    MeshBatch casters_;
    std::vector<TransparentDraw> transparent_;
    std::vector<MeshInstance> transparentInstances_;
    std::vector<MeshInstance> frameInstances_;
    GlBuffer instanceBuffer_;
};
