#include "engine/render/gl/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Shaders.h"

namespace {
std::array<std::uint8_t, 4> ToBytes(glm::vec4 color) {
    std::array<std::uint8_t, 4> bytes{};
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(std::lround(std::clamp(color[i], 0.0f, 1.0f) * 255.0f));
    return bytes;
}
}  // namespace

QuadBatch::QuadBatch() : vertexArray_(MakeVertexArray()), buffer_(MakeBuffer()) {
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(shaders::kQuadPosition);
    glVertexAttribPointer(shaders::kQuadPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(shaders::kQuadUv);
    glVertexAttribPointer(shaders::kQuadUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(shaders::kQuadColor);
    glVertexAttribPointer(shaders::kQuadColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(shaders::kQuadMode);
    glVertexAttribPointer(shaders::kQuadMode, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, mode)));
    glBindVertexArray(0);
}

void QuadBatch::Push(glm::vec3 position, glm::vec2 uv, const std::array<std::uint8_t, 4>& color, float mode) {
    vertices_.push_back({position, uv, color, mode});
}

void QuadBatch::AddQuad(const std::array<glm::vec3, 4>& c, glm::vec4 uv, glm::vec4 color, QuadMode mode) {
    const auto bytes = ToBytes(color);
    const float m = static_cast<float>(mode);
    const glm::vec2 bl(uv.x, uv.w), tl(uv.x, uv.y), tr(uv.z, uv.y), br(uv.z, uv.w);
    Push(c[0], bl, bytes, m);
    Push(c[1], tl, bytes, m);
    Push(c[2], tr, bytes, m);
    Push(c[0], bl, bytes, m);
    Push(c[2], tr, bytes, m);
    Push(c[3], br, bytes, m);
}

void QuadBatch::AddTriangle(const std::array<glm::vec3, 3>& corners, const std::array<glm::vec2, 3>& uvs,
                            glm::vec4 color, QuadMode mode) {
    const auto bytes = ToBytes(color);
    for (std::size_t i = 0; i < 3; ++i) Push(corners[i], uvs[i], bytes, static_cast<float>(mode));
}

int QuadBatch::Draw(ShaderProgram& program, const glm::mat4& viewProjection) {
    if (vertices_.empty()) return 0;
    program.Use();
    program.Set("uViewProjection", viewProjection);
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    return 1;
}
