#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/gl/GpuAtlas.h"
#include "engine/render/gl/GpuMeshCache.h"
#include "engine/render/gl/MeshScenePass.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/RenderFonts.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/WorldQuadPass.h"

class Graphic;
class Log;
class Scene;

struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
};

// Draws a scene with GL ES 3: through the main camera the sun's shadow map, opaque meshes,
// see-through meshes, then sprites, 3D text, world-space canvases and particles; over it all
// the screen-space canvases in their sort order. Needs a current GL ES 3 context.
class GlRenderer {
  public:
    static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

    // Loads DejaVu Sans and DejaVu Sans Bold from the folder, their baked glyphs through the
    // cache folder when there is one; throws naming what failed.
    explicit GlRenderer(const std::optional<std::filesystem::path>& glyphCacheFolder = std::nullopt,
                        const std::filesystem::path& fontFolder = kFontFolder);

    // Renders into the bound framebuffer of the given size in pixels.
    void Render(Scene& scene, int width, int height);
    const RenderStats& LastStats() const { return stats_; }
    // The faces texts are drawn in, for measuring them as drawn.
    const Font& RegularFont() const { return regular_; }
    const Font& BoldFont() const { return bold_; }

  private:
    void DrawWorld(Scene& scene, int width, int height);
    void DrawScreenUi(const Scene& scene, int width, int height);
    RenderFonts Fonts() const { return {&regular_, &bold_}; }
    void ReportGlErrors(Log& log);

    Font regular_;
    Font bold_;
    ShaderProgram meshProgram_;
    ShaderProgram depthProgram_;
    ShaderProgram quadProgram_;
    ShadowMap shadowMap_;
    GpuAtlas atlas_;
    GpuMeshCache meshes_;
    MeshScenePass meshPass_;
    WorldQuadPass worldQuads_;
    QuadBatch quads_;
    std::vector<Graphic*> graphics_;  // one canvas's, reused every frame
    static constexpr std::uint64_t kFramesBetweenErrorChecks = 60;
    std::uint64_t frame_ = 0;
    std::vector<GLenum> reportedErrors_;
    RenderStats stats_;
};
