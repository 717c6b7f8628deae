#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class MeshFilter;

// Draws the mesh of the object's MeshFilter: sub-mesh i with material i (the last material
// covers any further sub-meshes). Drawn while enabled on an active object.
class MeshRenderer : public Component {
  public:
    using Materials = std::vector<std::shared_ptr<const Material>>;

    const Materials& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(Materials materials) { materials_ = std::move(materials); }
    // The first material, or null.
    std::shared_ptr<const Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<const Material> material);

    // Multiplies every material's alpha: below 1 the mesh draws see-through, as when it stands
    // between the camera and what the player must see. The materials stay shared and untouched.
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }

    bool CastShadows() const { return castShadows_; }
    void SetCastShadows(bool cast) { castShadows_ = cast; }

    // The object's mesh filter, or null while it has none.
    MeshFilter* Filter() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Materials materials_;
    float opacity_ = 1.0f;
    bool castShadows_ = true;
    mutable MeshFilter* filter_ = nullptr;  // found on first use; components are never removed
};
