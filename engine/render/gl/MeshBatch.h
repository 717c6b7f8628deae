#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlHandle.h"

struct GpuMesh;

// What one drawn copy of a (sub-)mesh needs beyond the mesh: 128 bytes per copy.
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 emission{0.0f};
    glm::vec4 uvRect{0.0f};
    glm::vec4 tiling{0.0f};  // x, y tiling; z = 1 when textured
};

// Copies of the same sub-mesh, gathered over the frame and drawn with one instanced call each.
class MeshBatch {
  public:
    void Clear();
    void Add(const GpuMesh& mesh, int subMesh, const MeshInstance& instance);
    // Appends every group's instances to the frame's instance data and notes where they start.
    void AppendInstances(std::vector<MeshInstance>& frameInstances);
    // One call per group; the instance buffer holding the appended data must be bound.
    int Draw() const;
    int InstanceCount() const;

  private:
    struct Group {
        const GpuMesh* mesh = nullptr;
        int subMesh = 0;
        std::vector<MeshInstance> instances;
        std::size_t firstInstance = 0;
    };
    struct KeyHash {
        std::size_t operator()(const std::pair<const GpuMesh*, int>& key) const {
            return std::hash<const void*>()(key.first) ^
                   (static_cast<std::size_t>(key.second) * 0x9E3779B97F4A7C15ULL);
        }
    };

    std::vector<Group> groups_;
    std::unordered_map<std::pair<const GpuMesh*, int>, std::size_t, KeyHash> groupIndex_;
};

// Points the instance slots of the bound vertex array at instance `first` of the bound buffer.
void BindInstanceSlots(std::size_t first);
