#include "game/staff/HireSprites.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace {

// Distance to a stroke of the given half-width from a to b, with round ends.
float StrokeDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 ab = b - a;
    const float along = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + ab * along) - halfWidth;
}

Bitmap PaintTick() {
    SpritePainter p(128, 128);
    p.Disc({64, 66}, 60, {0.12f, 0.50f, 0.20f, 1});
    p.Disc({64, 62}, 58, {0.30f, 0.80f, 0.36f, 1});
    const glm::vec2 start(36, 64), corner(56, 86), end(94, 42);
    p.Fill(
        [=](glm::vec2 q) {
            return std::min(StrokeDistance(q, start, corner, 9), StrokeDistance(q, corner, end, 9));
        },
        {1, 1, 1, 1});
    return p.Result();
}

Bitmap PaintTickSlot() {
    SpritePainter p(128, 128);
    p.Disc({64, 64}, 60, {0.82f, 0.80f, 0.76f, 1});
    p.Disc({64, 66}, 50, {0.92f, 0.90f, 0.86f, 1});
    return p.Result();
}

}  // namespace

void RegisterHireSprites(SpriteLibrary& sprites) {
    // Painted once per process: every game shows the same pictures.
    static const Bitmap tick = PaintTick();
    static const Bitmap slot = PaintTickSlot();
    sprites.Register("HireTick", tick);
    sprites.Register("HireTickSlot", slot);
}
