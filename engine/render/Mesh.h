#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

// A run of triangles drawn with one material (the renderer's materials[i] goes with sub-mesh i).
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

// Triangle geometry in the game's left-handed axes. A triangle's front is the side its
// normal points to, and its corners run clockwise when seen from the front. Meshes are
// immutable once built and shared (std::shared_ptr<const Mesh>) between every object that
// shows them.
class Mesh {
  public:
    Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
         std::vector<SubMesh> subMeshes);

    const std::string& Name() const { return name_; }
    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<SubMesh>& SubMeshes() const { return subMeshes_; }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const Bounds& GetBounds() const { return bounds_; }
    // A copy of the same geometry under another name.
    Mesh Renamed(std::string name) const;

  private:
    std::string name_;
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_;
};
