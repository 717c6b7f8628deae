/*
 * Draws a frame in two parts, the world through the main camera and then the screen-space canvases
 * over it. The atlas is updated first because meshes, world quads and UI are all gathered against
 * it. The world goes from shadow map to opaque depth, opaque colour, see-through meshes and world
 * quads, and each step relies on the GL state the one before it left. Both parts fill the same
 * quad batch, so each clears it before gathering.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/UiGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace {

// Texture units: the constructor writes these numbers into the samplers, and the draw code binds
// the textures to the same units.
constexpr int kAtlasUnit = 0;
constexpr int kShadowUnit = 1;

}  // namespace

// Needs a current GL context. Uniforms go to the program in use, hence Use before Set, and a
// program keeps them, so the samplers are set just this once.
GlRenderer::GlRenderer(const std::optional<std::filesystem::path>& glyphCacheFolder,
                       const std::filesystem::path& fontFolder)
    : regular_(Font::Load(fontFolder / "DejaVuSans.ttf", glyphCacheFolder)),
      bold_(Font::Load(fontFolder / "DejaVuSans-Bold.ttf", glyphCacheFolder)),
      meshProgram_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
      depthProgram_("depth", shaders::kDepthVertex, shaders::kDepthFragment),
      quadProgram_("quad", shaders::kQuadVertex, shaders::kQuadFragment) {
    meshProgram_.Use();
    meshProgram_.Set("uAtlas", kAtlasUnit);
    meshProgram_.Set("uShadowMap", kShadowUnit);
    quadProgram_.Use();
    quadProgram_.Set("uAtlas", kAtlasUnit);
}

void GlRenderer::Render(Scene& scene, int width, int height) {
    ++frame_;
    stats_ = {};
    atlas_.Update(scene.System<SpriteLibrary>(), Fonts());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    DrawWorld(scene, width, height);
    DrawScreenUi(scene, width, height);
    // Asking for errors waits for the GPU to finish the frame (in a browser, a round trip to its
    // GPU process), so it is asked about once a second: a broken call repeats every frame anyway.
    if (frame_ % kFramesBetweenErrorChecks == 1) ReportGlErrors(scene.GetLog());
}

void GlRenderer::ReportGlErrors(Log& log) {
    // Each kind of error once: a broken call repeats every frame.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        // glGetError hands out one recorded error per call, so the loop also has to run past the
        // kinds already reported until none is left.
        if (std::find(reportedErrors_.begin(), reportedErrors_.end(), error) != reportedErrors_.end())
            continue;
        reportedErrors_.push_back(error);
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", error);
        log.Write(std::string("GL error ") + code + " while drawing a frame");
    }
}

void GlRenderer::DrawWorld(Scene& scene, int width, int height) {
    RenderWorld& world = scene.System<RenderWorld>();
    const RenderFonts fonts = Fonts();

    Camera* camera = Camera::Main(scene);
    const glm::vec4 background = camera ? camera->BackgroundColor() : glm::vec4(0.1f, 0.1f, 0.12f, 1.0f);
    glClearColor(background.r, background.g, background.b, background.a);
    // glClear obeys the depth mask: with writes still off, the old depths would stay and hide the
    // new frame.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the world is just the cleared background; Render still draws the screen UI
    // over it.
    if (!camera) return;
    camera->SetPixelSize(width, height);

    const RenderSettings& settings = world.Settings();
    // Only the first light in the list counts. Without one, the shadow pass is skipped and the
    // light colour and shadow strength are set to zero, which leaves the ambient colours.
    const DirectionalLight* light = world.Lights().Items().empty() ? nullptr : world.Lights().Items().front();
    const glm::vec3 lightDirection = light ? light->Direction() : glm::vec3(0, -1, 0);
    const glm::mat4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
    const glm::vec3 cameraPosition = camera->transform().Position();
    const Frustum view(viewProjection);
    // Fitted before its matrix is read: the shadow volume below, the shadow pass and the mesh
    // shader must all use this frame's fit.
    if (light) shadowMap_.Fit(*camera, lightDirection, settings.shadowDistance, settings.groundHeight);
    const Frustum shadowVolume(shadowMap_.LightViewProjection());

    meshPass_.Gather(world, atlas_, meshes_, frame_, view, light ? &shadowVolume : nullptr, cameraPosition);
    meshPass_.Upload();
    stats_.meshInstances = meshPass_.InstanceCount();

    glEnable(GL_DEPTH_TEST);
    // The colour pass draws the opaque meshes again at the depths the depth pass left, so equal
    // depths must pass; GL_LESS would reject them all. The depth and mesh shaders must therefore
    // arrive at the same positions.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    if (light) {
        shadowMap_.BeginPass();
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths a little away from the light, more on slanted faces, so that
        // lit surfaces do not shadow themselves.
        glPolygonOffset(1.5f, 3.0f);
        depthProgram_.Use();
        depthProgram_.Set("uViewProjection", shadowMap_.LightViewProjection());
        stats_.drawCalls += meshPass_.DrawShadowCasters();
        glDisable(GL_POLYGON_OFFSET_FILL);
        // Back to the window's framebuffer and the frame's size before the camera passes.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    }

    // Our faces run clockwise seen from the front, and the mirrored view keeps it so on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    // Depth first: llvmpipe and phones alike then shade every pixel once, not once per layer
    // of ground, road and road marking.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    depthProgram_.Use();
    depthProgram_.Set("uViewProjection", viewProjection);
    stats_.drawCalls += meshPass_.DrawOpaque();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The depths are complete after the first pass, so the colour pass only tests against them.
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0 + kAtlasUnit);
    glBindTexture(GL_TEXTURE_2D, atlas_.Texture());
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.DepthTexture());
    meshProgram_.Use();
    meshProgram_.Set("uViewProjection", viewProjection);
    meshProgram_.Set("uLightViewProjection", shadowMap_.LightViewProjection());
    // One and a half shadow texels in world units, so the offset follows the fit: texels of 0.04
    // give 0.06.
    meshProgram_.Set("uShadowNormalOffset", shadowMap_.TexelWorldSize() * 1.5f);
    meshProgram_.Set("uShadowTexel", 1.0f / static_cast<float>(shadowMap_.Size()));
    meshProgram_.Set("uLightDirection", lightDirection);
    meshProgram_.Set("uLightColor", light ? light->Color() * light->Intensity() : glm::vec3(0.0f));
    meshProgram_.Set("uShadowStrength", light ? light->ShadowStrength() : 0.0f);
    meshProgram_.Set("uAmbientSky", settings.ambientSky);
    meshProgram_.Set("uAmbientGround", settings.ambientGround);
    meshProgram_.Set("uFogColor", settings.fogColor);
    // An end at or before the start is moved just past it, so the range keeps a width: start 50
    // and end 40 become 50 and 50.01.
    meshProgram_.Set("uFogRange",
                     glm::vec2(settings.fogStart, std::max(settings.fogEnd, settings.fogStart + 0.01f)));
    meshProgram_.Set("uCameraPosition", cameraPosition);
    stats_.drawCalls += meshPass_.DrawOpaque();

    // See-through things blend premultiplied colour over what is drawn, without hiding each other.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    stats_.drawCalls += meshPass_.DrawTransparent();

    // Sprites show from both sides, so culling goes off for the quads. The depth test stays on,
    // and nearer opaque meshes still hide them.
    glDisable(GL_CULL_FACE);
    quads_.Clear();
    const WorldQuadPass::View quadView{view, cameraPosition, camera->transform().Rotation()};
    worldQuads_.Gather(world, scene.FindSystem<EventSystem>(), atlas_, fonts, quadView,
                       scene.GetTime().FrameDeltaTime(), quads_);
    stats_.drawCalls += quads_.Draw(quadProgram_, viewProjection);

    // Writes go back on after the see-through passes, which left the depths alone so that one
    // surface cannot cut out another.
    glDepthMask(GL_TRUE);
    meshes_.Trim(frame_);
}

// Runs after the world, so the UI lies on top. Canvases are reached through the event system; a
// scene without one draws no screen UI.
void GlRenderer::DrawScreenUi(const Scene& scene, int width, int height) {
    const EventSystem* events = scene.FindSystem<EventSystem>();
    if (!events) return;
    quads_.Clear();
    for (const Canvas* canvas : events->Canvases()) {
        if (!canvas->IsScreenSpace()) continue;
        graphics_.clear();
        canvas->CollectGraphics(graphics_);
        for (const Graphic* graphic : graphics_) EmitUiGraphic(*graphic, atlas_, Fonts(), quads_);
    }
    // With no depth test, drawing order alone decides what covers what. DrawWorld turns the test
    // on again for the next frame.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0 + kAtlasUnit);
    glBindTexture(GL_TEXTURE_2D, atlas_.Texture());
    // Screen-space canvases lay their elements out in pixels from the bottom-left corner.
    const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    stats_.drawCalls += quads_.Draw(quadProgram_, pixels);
    glDisable(GL_BLEND);
}
