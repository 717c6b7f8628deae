/*
 * Asks GL for one new object name at a time and hands it back in an owning handle, so callers
 * needn't delete it.
 */
#include "engine/render/gl/GlHandle.h"

GlBuffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}

GlVertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}

GlTexture MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}

GlFramebuffer MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return GlFramebuffer(id);
}
