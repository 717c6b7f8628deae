#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlHandle.h"

// A mesh's vertices and indices on the GPU, with a vertex array whose per-vertex slots are
// bound; the per-instance slots are pointed at the instance buffer for each draw.
struct GpuMesh {
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    std::shared_ptr<const Mesh> mesh;  // kept alive while uploaded
    std::uint64_t lastUsedFrame = 0;
};

// Uploads each shared mesh once; meshes no scene object holds any more are dropped.
class GpuMeshCache {
  public:
    GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh, std::uint64_t frame);
    // Frees meshes unused for a while whose last holder outside the cache is gone.
    void Trim(std::uint64_t frame);

  private:
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
};
