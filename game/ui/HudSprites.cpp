#include "game/ui/HudSprites.h"

#include <array>
#include <glm/vec2.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace {

// Warm to hot along the bar, so a fuller gauge also reads redder.
Bitmap PaintHeatGauge() {
    SpritePainter p(256, 64);
    p.RoundedRect({0, 0}, {256, 64}, 30, {1.0f, 0.62f, 0.16f, 1});
    p.RoundedRect({128, 0}, {256, 64}, 30, {0.95f, 0.26f, 0.14f, 1});
    p.RoundedRect({128, 0}, {160, 64}, 0, {0.98f, 0.44f, 0.15f, 1});
    p.RoundedRect({8, 8}, {248, 22}, 7, {1, 1, 1, 0.35f});
    return p.Result();
}

Bitmap PaintFlame() {
    SpritePainter p(128, 128);
    p.Disc({64, 84}, 36, {0.96f, 0.30f, 0.12f, 1});
    const std::array<glm::vec2, 3> outer{glm::vec2(64, 6), glm::vec2(30, 76), glm::vec2(98, 76)};
    p.Polygon(outer, {0.96f, 0.30f, 0.12f, 1});
    p.Disc({64, 94}, 20, {1.0f, 0.80f, 0.22f, 1});
    const std::array<glm::vec2, 3> inner{glm::vec2(64, 46), glm::vec2(45, 90), glm::vec2(83, 90)};
    p.Polygon(inner, {1.0f, 0.80f, 0.22f, 1});
    return p.Result();
}

// A wide badge: the warning triangle on the left, room for the label on the right.
Bitmap PaintOverheatWarning() {
    SpritePainter p(512, 160);
    p.RoundedRect({4, 4}, {508, 156}, 44, {0.78f, 0.10f, 0.10f, 1});
    p.RoundedRect({14, 14}, {498, 146}, 36, {0.94f, 0.22f, 0.15f, 1});
    const std::array<glm::vec2, 3> triangle{glm::vec2(86, 28), glm::vec2(26, 132), glm::vec2(146, 132)};
    p.Polygon(triangle, {1.0f, 0.86f, 0.20f, 1});
    p.RoundedRect({79, 58}, {93, 104}, 6, {0.30f, 0.10f, 0.06f, 1});
    p.Disc({86, 118}, 8, {0.30f, 0.10f, 0.06f, 1});
    return p.Result();
}

}  // namespace

void RegisterHudSprites(SpriteLibrary& sprites) {
    // Painted once per process: every game (and every test's game) shows the same pictures.
    static const Bitmap gauge = PaintHeatGauge();
    static const Bitmap flame = PaintFlame();
    static const Bitmap warning = PaintOverheatWarning();
    sprites.Register("HeatGauge", gauge);
    sprites.Register("Flame", flame);
    sprites.Register("OverheatWarning", warning);
}
