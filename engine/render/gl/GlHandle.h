/*
 * Binds a GL object name to its delete function through the template argument, so buffer and
 * texture handles are distinct types and can't be assigned to each other. Name 0 means empty.
 * Destroying, resetting or assigning over a full handle calls GL, so the context that owns the
 * object must be current then.
 */
#pragma once
#include <GLES3/gl3.h>

#include <utility>

// Owns one GL object name and deletes it with the matching call; move-only.
template <void (*Delete)(GLuint)>
class GlHandle {
  public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : id_(id) {}
    // The source is left at 0, so its destructor deletes nothing and the name has one owner.
    GlHandle(GlHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        // Without this check a self-move would delete the object it means to keep.
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    ~GlHandle() { Reset(); }

    GLuint Id() const { return id_; }
    void Reset() {
        if (id_) Delete(id_);
        id_ = 0;
    }

  private:
    GLuint id_ = 0;
};

namespace gl_delete {
inline void Buffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void VertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void Texture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void Framebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
inline void Program(GLuint id) {
    glDeleteProgram(id);
}
inline void Shader(GLuint id) {
    glDeleteShader(id);
}
}  // namespace gl_delete

using GlBuffer = GlHandle<gl_delete::Buffer>;
using GlVertexArray = GlHandle<gl_delete::VertexArray>;
using GlTexture = GlHandle<gl_delete::Texture>;
using GlFramebuffer = GlHandle<gl_delete::Framebuffer>;
using GlProgram = GlHandle<gl_delete::Program>;
using GlShader = GlHandle<gl_delete::Shader>;

GlBuffer MakeBuffer();
GlVertexArray MakeVertexArray();
GlTexture MakeTexture();
GlFramebuffer MakeFramebuffer();
