/*
 * Turns sprites, labels, world-space canvases and particles into quads in one batch. Gather steps
 * the particle simulations, lists what may be visible in items_, sorts that list and passes each
 * entry to Emit, which picks the quad builder by kind. The entries hold untyped raw pointers, so
 * they are good only within the call that made them. particles_ is keyed by effect address and is
 * pruned before Gather follows those keys.
 */
#include "engine/render/gl/WorldQuadPass.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/render/Font.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/render/TextLayout.h"
#include "engine/render/gl/GpuAtlas.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/UiGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace {

// Stretches a local radius to a world one that holds on every axis: scale (1, 3, 2) turns radius
// 0.5 into 1.5.
float MaxScale(const Transform& t) {
    const glm::vec3 s = t.LossyScale();
    return std::max({s.x, s.y, s.z});
}

glm::vec3 Place(const glm::mat4& model, float x, float y) {
    return glm::vec3(model * glm::vec4(x, y, 0.0f, 1.0f));
}

void EmitSprite(const SpriteRenderer& sprite, const GpuAtlas& atlas, QuadBatch& out) {
    const glm::mat4& model = sprite.transform().LocalToWorld();
    const glm::vec2 h = sprite.Size() * 0.5f;
    // Corners run from the low one along y, across, and back down; the other quad builders here
    // use the same order. Size (2, 1) gives (-1, -0.5), (-1, 0.5), (1, 0.5), (1, -0.5) before the
    // transform.
    out.AddQuad(
        {Place(model, -h.x, -h.y), Place(model, -h.x, h.y), Place(model, h.x, h.y), Place(model, h.x, -h.y)},
        atlas.SpriteUv(sprite.Sprite()), sprite.Color(), QuadMode::Picture);
}

void EmitLabel(const TextLabel3D& label, const GpuAtlas& atlas, const RenderFonts& fonts, QuadBatch& out) {
    // The same index picks the font for layout and the glyph pictures in the atlas, so both must
    // number the faces alike.
    const int face = label.Bold() ? 1 : 0;
    const TextBlock block = LayoutText(*fonts[static_cast<std::size_t>(face)], label.Text(), label.FontSize(),
                                       label.Alignment(), label.WrapWidth());
    const glm::mat4& model = label.transform().LocalToWorld();
    // A block 2 high that spans y -2 to 0 is moved to -1 to 1.
    const float lift = block.size.y * 0.5f;  // centre the block of lines on the object
    for (const PlacedGlyph& g : block.glyphs)
        out.AddQuad({Place(model, g.min.x, g.min.y + lift), Place(model, g.min.x, g.max.y + lift),
                     Place(model, g.max.x, g.max.y + lift), Place(model, g.max.x, g.min.y + lift)},
                    atlas.GlyphUv(face, g.codepoint), label.Color(), QuadMode::Glyph);
}

// Particles face the camera.
void EmitParticles(const ParticleEffect& effect, const ParticleSimulation& simulation,
                   glm::quat cameraRotation, const GpuAtlas& atlas, QuadBatch& out) {
    // Particle positions get no model matrix: they are already in world space, and only the
    // camera's axes shape the quad.
    const glm::vec3 right = cameraRotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = cameraRotation * glm::vec3(0, 1, 0);
    const glm::vec4 uv = atlas.SpriteUv("SoftCircle");
    for (const Particle& p : simulation.Particles()) {
        const float h = ParticleSimulation::SizeAt(effect.Emission(), p.age) * 0.5f;
        const glm::vec3 r = right * h, u = up * h;
        out.AddQuad({p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u}, uv,
                    ParticleSimulation::ColorAt(effect.Emission(), p.age), QuadMode::Picture);
    }
}

}  // namespace

void WorldQuadPass::AdvanceParticles(const RenderWorld& world, float dt) {
    const auto& live = world.ParticleEffects().Items();
    for (const ParticleEffect* effect : live) {
        auto it = particles_.find(effect);
        // Seeds count up in the order effects are first seen, so no two simulations share one. An
        // effect that was switched off comes back with an empty simulation and a new seed.
        if (it == particles_.end()) it = particles_.emplace(effect, ParticleSimulation(nextSeed_++)).first;
        it->second.Advance(*effect, effect->transform().Position(), effect->transform().Rotation(), dt);
    }
    // Effects switched off or destroyed take their particles with them; never look at them again.
    std::erase_if(particles_, [&live](const auto& entry) {
        // Only addresses are compared, because the effect behind an old key may already be gone.
        return std::find(live.begin(), live.end(), entry.first) == live.end();
    });
}

// Each call moves every live effect on by dt, in view or not, so a second call in a frame would
// speed particles up. Null events means no canvases are drawn.
void WorldQuadPass::Gather(const RenderWorld& world, const EventSystem* events, const GpuAtlas& atlas,
                           const RenderFonts& fonts, const View& view, float dt, QuadBatch& out) {
    AdvanceParticles(world, dt);
    items_.clear();
    // The radius must cover the whole object, or it would vanish at the screen's edge while part
    // of it still shows.
    auto consider = [&](int order, glm::vec3 position, float radius, Kind kind, const void* source) {
        if (view.frustum.IntersectsSphere(position, radius))
            items_.push_back({order, glm::distance(position, view.position), kind, source});
    };
    // Half the diagonal reaches the corners: size (3, 4) at scale 2 gives radius 5.
    for (const SpriteRenderer* sprite : world.SpriteRenderers().Items())
        if (sprite->Color().a > 0.0f)
            consider(sprite->SortingOrder(), sprite->transform().Position(),
                     glm::length(sprite->Size()) * 0.5f * MaxScale(sprite->transform()), Kind::Sprite,
                     sprite);
    for (const TextLabel3D* label : world.TextLabels().Items())
        if (!label->Text().empty() && label->Color().a > 0.0f)
            // A generous bound: labels are short lines of a few words.
            consider(label->SortingOrder(), label->transform().Position(),
                     label->FontSize() * (static_cast<float>(label->Text().size()) * 0.6f + 1.0f) *
                         MaxScale(label->transform()),
                     Kind::Label, label);
    // The full diagonal, not half, covers the rectangle even when the canvas's position is at one
    // of its corners.
    if (events)
        for (const Canvas* canvas : events->Canvases())
            if (!canvas->IsScreenSpace())
                consider(canvas->SortOrder(), canvas->transform().Position(),
                         glm::length(canvas->Size()) * MaxScale(canvas->transform()), Kind::Canvas, canvas);
    // Not culled, since particles can drift away from their emitter. The whole effect sorts as one
    // item, by the emitter's distance.
    for (const auto& [effect, simulation] : particles_)
        if (!simulation.Particles().empty())
            items_.push_back(
                {0, glm::distance(effect->transform().Position(), view.position), Kind::Particles, effect});
    // Order 0 at distance 9 comes first, then order 0 at 4, then order 1 at 20. Full ties keep the
    // order of gathering, so a sprite stays before a label.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    for (const Item& item : items_) Emit(item, atlas, fonts, view, out);
}

void WorldQuadPass::Emit(const Item& item, const GpuAtlas& atlas, const RenderFonts& fonts, const View& view,
                         QuadBatch& out) {
    // The casts check nothing: kind must name the exact type whose pointer was stored in source.
    switch (item.kind) {
        case Kind::Sprite:
            EmitSprite(*static_cast<const SpriteRenderer*>(item.source), atlas, out);
            break;
        case Kind::Label:
            EmitLabel(*static_cast<const TextLabel3D*>(item.source), atlas, fonts, out);
            break;
        case Kind::Canvas:
            graphics_.clear();
            static_cast<const Canvas*>(item.source)->CollectGraphics(graphics_);
            for (const Graphic* graphic : graphics_) EmitUiGraphic(*graphic, atlas, fonts, out);
            break;
        case Kind::Particles: {
            const auto* effect = static_cast<const ParticleEffect*>(item.source);
            // The lookup cannot fail, as the item came from particles_ in this same Gather and
            // nothing was erased since.
            EmitParticles(*effect, particles_.at(effect), view.rotation, atlas, out);
            break;
        }
    }
}
