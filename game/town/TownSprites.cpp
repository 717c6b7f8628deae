/*
 * Paints two 128 x 128 icons from simple shapes, each shape drawn over the ones before it, and
 * stores them in the sprite library under fixed names.
 */
#include "game/town/TownSprites.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace {

Bitmap PaintCoin() {
    SpritePainter p(128, 128);
    p.Disc({64, 66}, 60, {0.80f, 0.52f, 0.08f, 1});  // the coin's edge, seen a little from below
    p.Disc({64, 62}, 58, {1.00f, 0.80f, 0.18f, 1});
    p.Ring({64, 62}, 46, 6, {0.90f, 0.62f, 0.10f, 1});
    // An embossed diamond and a highlight keep it readable when small.
    const std::array<glm::vec2, 4> diamond{glm::vec2(64, 34), glm::vec2(90, 62), glm::vec2(64, 90),
                                           glm::vec2(38, 62)};
    // Centred on the face at y = 62, not on the bitmap's middle at 64, so moving the face means
    // moving this and the ring too.
    p.Polygon(diamond, {0.92f, 0.66f, 0.12f, 1});
    p.Disc({46, 40}, 9, {1.0f, 0.95f, 0.70f, 0.9f});
    return p.Result();
}

Bitmap PaintPizza() {
    SpritePainter p(128, 128);
    p.Disc({64, 64}, 62, {0.80f, 0.50f, 0.22f, 1});  // crust
    p.Disc({64, 64}, 52, {1.00f, 0.78f, 0.30f, 1});  // cheese
    for (int i = 0; i < 6; ++i) {
        // Toppings alternate between two radii. The outer ones reach 32 + 9 = 41, inside the
        // cheese's 52; the inner ones start at 22 - 9 = 13, clear of the middle one's 8.
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 6.0f + 0.4f;
        const float r = i % 2 == 0 ? 32.0f : 22.0f;
        p.Disc({64 + r * std::cos(a), 64 + r * std::sin(a)}, 9, {0.82f, 0.20f, 0.14f, 1});
    }
    p.Disc({64, 64}, 8, {0.82f, 0.20f, 0.14f, 1});
    return p.Result();
}

}  // namespace

void RegisterTownSprites(SpriteLibrary& sprites) {
    sprites.Register("Coin", PaintCoin());
    sprites.Register("Pizza", PaintPizza());
}
