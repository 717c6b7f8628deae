#include "engine/render/gl/WorldQuadPass.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/render/Font.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/render/TextLayout.h"
#include "engine/render/gl/GpuAtlas.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/scene/GameObject.h"

namespace {

float MaxScale(const Transform& t) {
    const glm::vec3 s = t.LossyScale();
    return std::max({s.x, s.y, s.z});
}

glm::vec3 Place(const glm::mat4& model, float x, float y) {
    return glm::vec3(model * glm::vec4(x, y, 0.0f, 1.0f));
}

}  // namespace

void WorldQuadPass::Gather(const RenderWorld& world, const GpuAtlas& atlas, const Fonts& fonts,
                           const Frustum& view, glm::vec3 cameraPosition, QuadBatch& out) {
    items_.clear();
    for (const SpriteRenderer* sprite : world.SpriteRenderers().Items()) {
        const glm::vec3 position = sprite->transform().Position();
        const float radius = glm::length(sprite->Size()) * 0.5f * MaxScale(sprite->transform());
        if (sprite->Color().a <= 0.0f || !view.IntersectsSphere(position, radius)) continue;
        items_.push_back({sprite->SortingOrder(), glm::distance(position, cameraPosition), sprite, nullptr});
    }
    for (const TextLabel3D* label : world.TextLabels().Items()) {
        const glm::vec3 position = label->transform().Position();
        // A generous bound: labels are short lines of a few words.
        const float radius = label->FontSize() * (static_cast<float>(label->Text().size()) * 0.6f + 1.0f) *
                             MaxScale(label->transform());
        if (label->Text().empty() || label->Color().a <= 0.0f || !view.IntersectsSphere(position, radius))
            continue;
        items_.push_back({label->SortingOrder(), glm::distance(position, cameraPosition), nullptr, label});
    }
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    for (const Item& item : items_) {
        if (item.sprite) EmitSprite(*item.sprite, atlas, out);
        if (item.label) EmitLabel(*item.label, atlas, fonts, out);
    }
}

void WorldQuadPass::EmitSprite(const SpriteRenderer& sprite, const GpuAtlas& atlas, QuadBatch& out) {
    const glm::mat4& model = sprite.transform().LocalToWorld();
    const glm::vec2 h = sprite.Size() * 0.5f;
    out.AddQuad(
        {Place(model, -h.x, -h.y), Place(model, -h.x, h.y), Place(model, h.x, h.y), Place(model, h.x, -h.y)},
        atlas.Sprite(sprite.Sprite()).uv, sprite.Color(), QuadMode::Picture);
}

void WorldQuadPass::EmitLabel(const TextLabel3D& label, const GpuAtlas& atlas, const Fonts& fonts,
                              QuadBatch& out) {
    const int font = label.Bold() ? 1 : 0;
    const TextBlock block =
        LayoutText(*fonts[static_cast<std::size_t>(font)], label.Text(), label.FontSize(), label.Alignment());
    const glm::mat4& model = label.transform().LocalToWorld();
    const float lift = block.size.y * 0.5f;  // centre the block of lines on the object
    for (const PlacedGlyph& g : block.glyphs) {
        out.AddQuad({Place(model, g.min.x, g.min.y + lift), Place(model, g.min.x, g.max.y + lift),
                     Place(model, g.max.x, g.max.y + lift), Place(model, g.max.x, g.min.y + lift)},
                    atlas.GlyphUv(font, g.codepoint), label.Color(), QuadMode::Glyph);
    }
}
