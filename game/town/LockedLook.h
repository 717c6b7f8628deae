#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

class GameObject;
class MaterialLibrary;
struct Material;

// Greys a site's look while it is for sale: every mesh under its object wears one material, and
// gets its own materials back once the site is bought.
class LockedLook : public Component {
  public:
    explicit LockedLook(std::shared_ptr<const Material> locked) : locked_(std::move(locked)) {}

    void Show(bool locked);

  private:
    struct Worn {
        MeshRenderer* renderer;
        MeshRenderer::Materials own;
    };
    std::shared_ptr<const Material> locked_;
    // Taken at the first Show, when the look is complete.
    std::vector<Worn> worn_;
};

// A LockedLook on `look` wearing the material `lockedMaterial`, or null when the settings name
// none (the site then looks the same for sale and bought).
LockedLook* AddLockedLook(GameObject& look, const MaterialLibrary& materials,
                          std::string_view lockedMaterial);
