/*
 * Turns UI images and texts into coloured polygons in a QuadBatch. Each graphic is laid out in its
 * element's local rectangle, with y pointing up, and its corners are then moved through the
 * element's transform, so the batch receives finished positions. Graphics land in the batch in the
 * order of the calls, which is also their drawing order.
 */
#include "engine/render/gl/UiGraphics.h"

#include <algorithm>
#include <glm/common.hpp>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/ImageFill.h"
#include "engine/render/TextLayout.h"
#include "engine/render/gl/GpuAtlas.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

glm::vec3 ToWorld(const glm::mat4& model, glm::vec2 local) {
    return glm::vec3(model * glm::vec4(local, 0.0f, 1.0f));
}

void EmitImage(const Image& image, const GpuAtlas& atlas, QuadBatch& out) {
    const glm::vec4 color = image.DrawColor();
    if (color.a <= 0.0f) return;
    const UiRect rect = image.rectTransform().LocalRect();
    const glm::vec2 size = rect.Size();
    // The outline is in fractions of the rectangle, (0, 0) at the bottom left and (1, 1) at the
    // top right, so one loop serves whole and partly filled images.
    const std::vector<glm::vec2> shape = image.Type() == ImageType::Filled
                                             ? ImageFillPolygon(image.GetFillMethod(), image.GetFillOrigin(),
                                                                image.FillClockwise(), image.FillAmount())
                                             : std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (shape.empty()) return;
    const glm::mat4& model = image.transform().LocalToWorld();
    // A radius beyond half the shorter side would make the corner arcs overlap: a 100 by 30 image
    // asking for 40 gets 15, a pill shape.
    const float radius = std::min(image.CornerRadius(), std::min(size.x, size.y) * 0.5f);
    const glm::vec4 uv = atlas.SpriteUv(image.Sprite());
    std::vector<QuadCorner> corners;
    corners.reserve(shape.size());
    // In the atlas rectangle v grows downwards while st.y grows upwards, so the bottom edge takes
    // uv.w and the top edge uv.y.
    for (const glm::vec2 st : shape) {
        const glm::vec2 local = rect.min + size * st;
        // Rounded images are drawn from their distance to the rectangle's edge, so their "UV"
        // is the point itself, from the centre.
        const glm::vec2 cornerUv = radius > 0.0f
                                       ? local - rect.Center()
                                       : glm::vec2(glm::mix(uv.x, uv.z, st.x), glm::mix(uv.w, uv.y, st.y));
        corners.push_back({ToWorld(model, local), cornerUv});
    }
    // A 100 by 40 image with radius 10 sends the shape (50, 20, 10). At the point (50, 0) the
    // shader then finds distance 0, which is the edge, and draws it at half coverage.
    if (radius > 0.0f)
        out.AddPolygon(corners, color, QuadMode::RoundedRect, glm::vec4(size * 0.5f, radius, 0.0f));
    else
        out.AddPolygon(corners, color, QuadMode::Picture);
}

LineAlignment Horizontal(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return LineAlignment::Left;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return LineAlignment::Right;
        default:
            return LineAlignment::Center;
    }
}

// The height of the block's top edge for the alignment.
float TopOfBlock(TextAlignment a, const UiRect& rect, float blockHeight) {
    // For a rectangle from y 0 to 100 and a block 40 high, the top edge is at 100 for the upper
    // alignments, 40 for the lower ones and 70 for the middle ones.
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return rect.max.y;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            return rect.min.y + blockHeight;
        default:
            return rect.Center().y + blockHeight * 0.5f;
    }
}

void EmitText(const Text& text, const GpuAtlas& atlas, const RenderFonts& fonts, QuadBatch& out) {
    const glm::vec4 color = text.DrawColor();
    if (text.GetText().empty() || color.a <= 0.0f) return;
    // The same index picks the font for layout and the glyph pictures in the atlas, so both must
    // use one face order.
    const int face = text.Bold() ? 1 : 0;
    const UiRect rect = text.rectTransform().LocalRect();
    const LineAlignment lines = Horizontal(text.Alignment());
    const TextBlock block = LayoutText(*fonts[static_cast<std::size_t>(face)], text.GetText(),
                                       static_cast<float>(text.FontSize()), lines, rect.Size().x);
    // Glyph boxes are offsets from this anchor, so it has to follow the same alignment that was
    // given to the layout.
    const float x = lines == LineAlignment::Left    ? rect.min.x
                    : lines == LineAlignment::Right ? rect.max.x
                                                    : rect.Center().x;
    const glm::vec2 origin(x, TopOfBlock(text.Alignment(), rect, block.size.y));
    const glm::mat4& model = text.transform().LocalToWorld();
    for (const PlacedGlyph& g : block.glyphs) {
        const glm::vec2 low = origin + g.min;
        const glm::vec2 high = origin + g.max;
        out.AddQuad({ToWorld(model, low), ToWorld(model, {low.x, high.y}), ToWorld(model, high),
                     ToWorld(model, {high.x, low.y})},
                    atlas.GlyphUv(face, g.codepoint), color, QuadMode::Glyph);
    }
}

}  // namespace

// A graphic that is neither an Image nor a Text adds nothing.
void EmitUiGraphic(const Graphic& graphic, const GpuAtlas& atlas, const RenderFonts& fonts, QuadBatch& out) {
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) EmitImage(*image, atlas, out);
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) EmitText(*text, atlas, fonts, out);
}
