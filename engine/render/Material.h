#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

// How a surface looks. Materials are shared between renderers as std::shared_ptr<const
// Material>: changing a look means giving the renderer another material, never editing one
// that others show too.
struct Material {
    std::string name;
    glm::vec4 color{1.0f};  // r, g, b, a in 0..1; alpha below 1 draws the surface see-through
    std::string texture;    // name of a sprite laid over the colour; empty for none
    glm::vec2 textureTiling{1.0f};
    glm::vec3 emission{0.0f};  // light of its own, added after lighting

    bool IsTransparent() const { return color.a < 1.0f; }
};
