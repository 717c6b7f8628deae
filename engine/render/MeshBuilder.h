#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

// Collects flat-shaded faces into a Mesh. Every face gets its own corners with the face's
// normal, which is what gives the low-poly look its crisp facets.
class MeshBuilder {
  public:
    // A flat convex polygon whose corners run clockwise seen from its front. Without UVs the
    // corners get (0, 0).
    void AddPolygon(std::span<const glm::vec3> corners, std::span<const glm::vec2> uvs = {});
    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    // Corners clockwise from the front starting at the bottom left: UVs (0,0) (0,1) (1,1) (1,0).
    void AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
    // What follows goes into a new sub-mesh, drawn with the next material.
    void NextSubMesh();
    // Appends all of another mesh's triangles, moved by the matrix, into the current sub-mesh.
    void Append(const Mesh& mesh, const glm::mat4& transform);

    Mesh Build(std::string name) const;

  private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> subMeshes_{SubMesh{}};
};
