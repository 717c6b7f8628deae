#include "engine/render/gl/ShadowMap.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace {
// Casters this far beyond the view towards the sun still throw shadows into it.
constexpr float kCasterReach = 60.0f;
constexpr float kSizeStep = 4.0f;
}  // namespace

ShadowMap::ShadowMap(int size) : size_(size), depth_(MakeTexture()), framebuffer_(MakeFramebuffer()) {
    glBindTexture(GL_TEXTURE_2D, depth_.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Comparison with linear filtering gives a 2x2 filtered lookup per tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the shadow map's framebuffer is incomplete");
}

void ShadowMap::Fit(const Camera& camera, glm::vec3 lightDirection, float distance, float groundHeight) {
    const float w = static_cast<float>(camera.PixelWidth());
    const float h = static_cast<float>(camera.PixelHeight());
    const glm::vec3 eye = camera.transform().Position();
    glm::vec3 corners[8];
    int n = 0;
    for (glm::vec2 s : {glm::vec2(0, 0), glm::vec2(w, 0), glm::vec2(0, h), glm::vec2(w, h)}) {
        const glm::vec3 nearPoint = camera.ScreenToWorldPoint({s, camera.NearClipPlane()});
        // Nothing below the ground receives a shadow: stop each corner's ray where it meets it.
        float depth = std::min(distance, camera.FarClipPlane());
        const glm::vec3 farPoint = camera.ScreenToWorldPoint({s, depth});
        if (farPoint.y < groundHeight && eye.y > groundHeight)
            depth *= (eye.y - groundHeight) / (eye.y - farPoint.y);
        corners[n++] = nearPoint;
        corners[n++] = camera.ScreenToWorldPoint({s, std::max(depth, camera.NearClipPlane())});
    }
    // A fixed rotation into the light's axes; only the window on it follows the camera.
    const glm::vec3 direction = glm::normalize(lightDirection);
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), direction, up);
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& c : corners) {
        const glm::vec3 p = glm::vec3(view * glm::vec4(c, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The window's size changes in coarse steps and its corner moves in whole texels, so
    // shadow edges stay put while the camera glides.
    const glm::vec2 extent = glm::ceil((glm::vec2(high) - glm::vec2(low)) / kSizeStep) * kSizeStep;
    const glm::vec2 texel = extent / static_cast<float>(size_);
    texelWorld_ = std::max(texel.x, texel.y);
    const glm::vec2 middle = (glm::vec2(low) + glm::vec2(high)) * 0.5f;
    const glm::vec2 corner = glm::floor((middle - extent * 0.5f) / texel) * texel;
    // View-space z is negative in front; near and far are distances along -z.
    const glm::mat4 projection = glm::ortho(corner.x, corner.x + extent.x, corner.y, corner.y + extent.y,
                                            -high.z - kCasterReach, -low.z);
    lightViewProjection_ = projection * view;
}

void ShadowMap::BeginPass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}
