#pragma once
#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/gl/GlHandle.h"

class ShaderProgram;

enum class QuadMode : std::uint8_t { Picture = 0, Glyph = 1 };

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
    void AddTriangle(const std::array<glm::vec3, 3>& corners, const std::array<glm::vec2, 3>& uvs,
                     glm::vec4 color, QuadMode mode);
    // Uploads and draws everything collected; returns the number of draw calls (0 or 1).
    int Draw(ShaderProgram& program, const glm::mat4& viewProjection);

  private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        std::array<std::uint8_t, 4> color;
        float mode;
    };
    void Push(glm::vec3 position, glm::vec2 uv, const std::array<std::uint8_t, 4>& color, float mode);

    GlVertexArray vertexArray_;
    GlBuffer buffer_;
    std::vector<Vertex> vertices_;
};
