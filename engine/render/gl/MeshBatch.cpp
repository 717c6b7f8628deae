/*
 * Groups instances by mesh and sub-mesh, then draws each group with one instanced call. The order
 * per frame is Clear, Add, AppendInstances, upload of the combined array by the caller, then Draw.
 * Groups keep raw mesh pointers, so the meshes must outlive the draw.
 */
#include "engine/render/gl/MeshBatch.h"

#include <cstddef>

#include "engine/render/gl/BufferOffset.h"
#include "engine/render/gl/GpuMeshCache.h"
#include "engine/render/gl/Shaders.h"

void MeshBatch::Clear() {
    groups_.clear();
    groupIndex_.clear();
}

void MeshBatch::Add(const GpuMesh& mesh, int subMesh, const MeshInstance& instance) {
    // The size before the push is the index the new group will get; a repeated key returns the
    // index stored earlier.
    auto [it, added] = groupIndex_.try_emplace({&mesh, subMesh}, groups_.size());
    if (added) groups_.push_back({&mesh, subMesh, {}, 0});
    groups_[it->second].instances.push_back(instance);
}

void MeshBatch::AppendInstances(std::vector<MeshInstance>& frameInstances) {
    for (Group& group : groups_) {
        // Counted in instances, not bytes: if the array already holds 5 and this group adds 3, it
        // starts at 5 and the next group at 8.
        group.firstInstance = frameInstances.size();
        frameInstances.insert(frameInstances.end(), group.instances.begin(), group.instances.end());
    }
}

int MeshBatch::Draw() const {
    int calls = 0;
    for (const Group& group : groups_) {
        if (group.instances.empty()) continue;
        const SubMesh& sub = group.mesh->mesh->SubMeshes()[static_cast<std::size_t>(group.subMesh)];
        glBindVertexArray(group.mesh->vertexArray.Id());
        // The draw call takes no starting instance, so the attribute pointers themselves are moved
        // to the group's first one.
        BindInstanceSlots(group.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                                BufferOffset(sub.firstIndex * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(group.instances.size()));
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

int MeshBatch::InstanceCount() const {
    int count = 0;
    for (const Group& group : groups_) count += static_cast<int>(group.instances.size());
    return count;
}

void BindInstanceSlots(std::size_t first) {
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const std::size_t base = first * sizeof(MeshInstance);
    auto slot = [&](unsigned location, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // The pointer captures whichever GL_ARRAY_BUFFER is bound now, so the instance buffer must
        // be bound before this runs.
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, BufferOffset(base + offset));
        // Divisor 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    };
    // A matrix attribute takes four consecutive slots, one per column: column 2 goes to slot 5, 32
    // bytes into the matrix.
    for (unsigned column = 0; column < 4; ++column)
        slot(shaders::kModel + column, offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    slot(shaders::kColor, offsetof(MeshInstance, color));
    slot(shaders::kEmission, offsetof(MeshInstance, emission));
    slot(shaders::kUvRect, offsetof(MeshInstance, uvRect));
    slot(shaders::kTiling, offsetof(MeshInstance, tiling));
}
