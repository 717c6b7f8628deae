/*
 * Copies meshes into GPU buffers on first request and hands out the same copy afterwards. Each
 * entry holds a shared pointer to its source mesh, so the address used as key cannot be reused by
 * another mesh while the entry exists. Get stamps entries with the frame number, and Trim compares
 * that stamp with the current frame, so both need the same counter.
 */
#include "engine/render/gl/GpuMeshCache.h"

#include <cstddef>

#include "engine/render/gl/BufferOffset.h"
#include "engine/render/gl/Shaders.h"

namespace {

std::unique_ptr<GpuMesh> Upload(const std::shared_ptr<const Mesh>& mesh) {
    auto gpu = std::make_unique<GpuMesh>();
    gpu->mesh = mesh;
    gpu->vertexArray = MakeVertexArray();
    gpu->vertices = MakeBuffer();
    gpu->indices = MakeBuffer();
    glBindVertexArray(gpu->vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(MeshVertex)),
                 mesh->Vertices().data(), GL_STATIC_DRAW);
    // The bound vertex array records this index binding, so a draw later needs only the vertex
    // array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(shaders::kNormal);
    glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(shaders::kUv);
    glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    return gpu;
}

}  // namespace

GpuMesh& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh, std::uint64_t frame) {
    // A new key yields a null slot, which triggers the upload. The mesh sits behind a unique_ptr,
    // so the returned reference survives later insertions and ends only when Trim erases the
    // entry.
    auto& slot = meshes_[mesh.get()];
    if (!slot) slot = Upload(mesh);
    slot->lastUsedFrame = frame;
    return *slot;
}

void GpuMeshCache::Trim(std::uint64_t frame) {
    constexpr std::uint64_t kGraceFrames = 120;
    std::erase_if(meshes_, [frame](const auto& entry) {
        const GpuMesh& gpu = *entry.second;
        // A count of 1 means the cache is the last holder. A mesh last used in frame 10 stays
        // through frame 130 and can go from 131.
        return gpu.mesh.use_count() == 1 && frame > gpu.lastUsedFrame + kGraceFrames;
    });
}
