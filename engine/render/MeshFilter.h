#pragma once
#include <memory>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

// Which mesh an object shows; the mesh is shared, never copied.
class MeshFilter : public Component {
  public:
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

  private:
    std::shared_ptr<const Mesh> mesh_;
};
