#pragma once
#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/render/gl/GlHandle.h"

class ShaderProgram;

// Picture: the atlas picture times the colour. Glyph: a distance-field glyph in the colour.
// RoundedRect: the colour inside a rounded rectangle; the corner's UV is its point in the
// rectangle's own units from the centre, the shape holds half width, half height, radius.
enum class QuadMode : std::uint8_t { Picture = 0, Glyph = 1, RoundedRect = 2 };

struct QuadCorner {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
};

// Textured, tinted triangles from the atlas, collected in drawing order and drawn with one call:
// world sprites, 3D text, particles and the UI all go through here.
class QuadBatch {
  public:
    QuadBatch();

    void Clear() { vertices_.clear(); }
    bool Empty() const { return vertices_.empty(); }
    // Corners bottom-left, top-left, top-right, bottom-right; uvRect is u0, v0 at the top
    // left and u1, v1 at the bottom right of the picture.
    void AddQuad(const std::array<glm::vec3, 4>& corners, glm::vec4 uvRect, glm::vec4 color, QuadMode mode);
    // A convex polygon, corners in order around it.
    void AddPolygon(std::span<const QuadCorner> corners, glm::vec4 color, QuadMode mode,
                    glm::vec4 shape = glm::vec4(0.0f));
    // Uploads and draws everything collected; returns the number of draw calls (0 or 1).
    int Draw(ShaderProgram& program, const glm::mat4& viewProjection);

  private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        std::array<std::uint8_t, 4> color;
        float mode;
        glm::vec4 shape;
    };

    GlVertexArray vertexArray_;
    GlBuffer buffer_;
    std::vector<Vertex> vertices_;
};
