/*
 * Checks and stores a mesh's triangle data, then works out its bounds once, since nothing changes
 * afterwards.
 */
#include "engine/render/Mesh.h"

#include <glm/common.hpp>
#include <stdexcept>

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
           std::vector<SubMesh> subMeshes)
    : name_(std::move(name)),
      vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      subMeshes_(std::move(subMeshes)) {
    if (indices_.size() % 3 != 0)
        throw std::invalid_argument("mesh " + name_ + ": index count not a multiple of 3");
    for (std::uint32_t i : indices_)
        if (i >= vertices_.size()) throw std::invalid_argument("mesh " + name_ + ": index out of range");
    // An empty list means one sub-mesh over all the indices, so 12 indices give {0, 12}.
    if (subMeshes_.empty()) subMeshes_.push_back({0, static_cast<std::uint32_t>(indices_.size())});
    for (const SubMesh& s : subMeshes_)
        if (s.firstIndex + s.indexCount > indices_.size() || s.indexCount % 3 != 0)
            throw std::invalid_argument("mesh " + name_ + ": sub-mesh outside the index list");
    if (vertices_.empty()) return;
    // The bounds start at the first vertex, because the default zeros would pull the origin in:
    // corners from x = 2 to 5 must give 2 to 5, not 0 to 5. Without vertices they stay zero.
    bounds_ = {vertices_.front().position, vertices_.front().position};
    for (const MeshVertex& v : vertices_) {
        bounds_.min = glm::min(bounds_.min, v.position);
        bounds_.max = glm::max(bounds_.max, v.position);
    }
}

Mesh Mesh::Renamed(std::string name) const {
    return Mesh(std::move(name), vertices_, indices_, subMeshes_);
}
