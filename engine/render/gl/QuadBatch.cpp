/*
 * Collects coloured triangles on the CPU and sends them to the GPU in a single draw. AddQuad goes
 * through AddPolygon, which splits shapes into triangles and appends them, so later shapes land on
 * top when depth does not decide. The mode travels with each vertex, letting pictures, glyphs and
 * rounded rectangles share one call. Draw leaves the vertices in place, so Clear must run before
 * collecting a new set.
 */
#include "engine/render/gl/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/gl/BufferOffset.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Shaders.h"

namespace {
// Clamping first keeps values outside 0..1 from wrapping in the byte; 0.5 becomes 127.5 and rounds
// to 128.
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
                          BufferOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(shaders::kQuadUv);
    glVertexAttribPointer(shaders::kQuadUv, 2, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(shaders::kQuadColor);
    // GL_TRUE maps the bytes back to 0..1 for the shader, so 255 arrives as 1.0.
    glVertexAttribPointer(shaders::kQuadColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          BufferOffset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(shaders::kQuadMode);
    glVertexAttribPointer(shaders::kQuadMode, 1, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(Vertex, mode)));
    glEnableVertexAttribArray(shaders::kQuadShape);
    glVertexAttribPointer(shaders::kQuadShape, 4, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(Vertex, shape)));
    glBindVertexArray(0);
}

void QuadBatch::AddQuad(const std::array<glm::vec3, 4>& c, glm::vec4 uv, glm::vec4 color, QuadMode mode) {
    // The v coordinate grows downwards in the picture, so the bottom corners take uv.w and the top
    // ones uv.y.
    const std::array<QuadCorner, 4> corners{QuadCorner{c[0], {uv.x, uv.w}}, QuadCorner{c[1], {uv.x, uv.y}},
                                            QuadCorner{c[2], {uv.z, uv.y}}, QuadCorner{c[3], {uv.z, uv.w}}};
    AddPolygon(corners, color, mode);
}

void QuadBatch::AddPolygon(std::span<const QuadCorner> corners, glm::vec4 color, QuadMode mode,
                           glm::vec4 shape) {
    const auto bytes = ToBytes(color);
    const float m = static_cast<float>(mode);
    // Builds a fan around corner 0: four corners give triangles 0-1-2 and 0-2-3, six vertices in
    // all. Fewer than three corners add nothing, and writing i + 1 avoids unsigned wrap-around for
    // an empty span.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        for (const QuadCorner* c : {&corners[0], &corners[i], &corners[i + 1]})
            vertices_.push_back({c->position, c->uv, bytes, m, shape});
}

int QuadBatch::Draw(ShaderProgram& program, const glm::mat4& viewProjection) {
    // With nothing collected, this returns before touching any GL state, so the program is not
    // made current either.
    if (vertices_.empty()) return 0;
    program.Use();
    program.Set("uViewProjection", viewProjection);
    glBindVertexArray(vertexArray_.Id());
    // A vertex array does not restore the GL_ARRAY_BUFFER binding, so glBufferData needs the
    // buffer bound explicitly.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    return 1;
}
