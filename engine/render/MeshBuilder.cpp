/*
 * Turns flat faces and whole meshes into the vertex, index and sub-mesh lists that Build hands to
 * a Mesh. Triangles and quads go through AddPolygon, which works out the one normal shared by the
 * face's corners. New indices go at the end and are counted in the last sub-mesh, so that sub-mesh
 * covers the tail of the index list until NextSubMesh starts another there.
 */
#include "engine/render/MeshBuilder.h"

#include <array>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <stdexcept>

namespace {
// Newell's normal: robust for slightly uneven polygons. With our clockwise-front winding in
// left-handed axes the plain formula already points to the front.
glm::vec3 PolygonNormal(std::span<const glm::vec3> corners) {
    glm::vec3 n(0.0f);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3& a = corners[i];
        // The modulo closes the outline from the last corner back to the first. For (0,0,0)
        // (0,1,0) (1,1,0) (1,0,0) the sum is (0, 0, -2): the front looks towards -z and the length
        // is twice the area.
        const glm::vec3& b = corners[(i + 1) % corners.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    const float length = glm::length(n);
    // Corners that enclose no area have no direction to normalize, so they get +y.
    return length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
}
}  // namespace

void MeshBuilder::AddPolygon(std::span<const glm::vec3> corners, std::span<const glm::vec2> uvs) {
    if (corners.size() < 3) throw std::invalid_argument("a polygon needs three corners");
    if (!uvs.empty() && uvs.size() != corners.size())
        throw std::invalid_argument("a polygon needs one UV per corner");
    const glm::vec3 normal = PolygonNormal(corners);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        vertices_.push_back({corners[i], normal, uvs.empty() ? glm::vec2(0.0f) : uvs[i]});
    // A fan from the first corner, which is why the polygon must be convex: five corners give
    // (0,1,2) (0,2,3) (0,3,4), the 9 indices counted below.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
    subMeshes_.back().indexCount += static_cast<std::uint32_t>(3 * (corners.size() - 2));
}

void MeshBuilder::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const std::array<glm::vec3, 3> corners{a, b, c};
    AddPolygon(corners);
}

void MeshBuilder::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    static constexpr std::array<glm::vec2, 4> kUvs{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1),
                                                   glm::vec2(1, 0)};
    const std::array<glm::vec3, 4> corners{a, b, c, d};
    AddPolygon(corners, kUvs);
}

void MeshBuilder::NextSubMesh() {
    // An empty current sub-mesh is used again, so repeated calls add no empty ones.
    if (subMeshes_.back().indexCount == 0) return;
    subMeshes_.push_back({static_cast<std::uint32_t>(indices_.size()), 0});
}

void MeshBuilder::Append(const Mesh& mesh, const glm::mat4& transform) {
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring matrix turns every face inside out unless the winding flips with it.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const MeshVertex& v : mesh.Vertices())
        vertices_.push_back({glm::vec3(transform * glm::vec4(v.position, 1.0f)),
                             glm::normalize(normalMatrix * v.normal), v.uv});
    const auto& source = mesh.Indices();
    for (std::size_t i = 0; i < source.size(); i += 3) {
        indices_.push_back(first + source[i]);
        indices_.push_back(first + source[mirrored ? i + 2 : i + 1]);
        indices_.push_back(first + source[mirrored ? i + 1 : i + 2]);
    }
    // All triangles count towards the current sub-mesh; the source mesh's own split is not kept.
    subMeshes_.back().indexCount += static_cast<std::uint32_t>(source.size());
}

Mesh MeshBuilder::Build(std::string name) const {
    std::vector<SubMesh> subMeshes = subMeshes_;
    // A last NextSubMesh with no faces after it leaves an empty entry, dropped from the copy only,
    // so the builder can go on collecting.
    if (subMeshes.size() > 1 && subMeshes.back().indexCount == 0) subMeshes.pop_back();
    return Mesh(std::move(name), vertices_, indices_, std::move(subMeshes));
}
