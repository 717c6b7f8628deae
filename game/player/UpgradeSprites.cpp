/*
 * Paints the upgrade panel's pictures in code and registers them by name. Each painter layers
 * shapes from back to front on its own canvas, so the order of the calls decides what covers what;
 * y grows downward.
 */
#include "game/player/UpgradeSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace {

constexpr glm::vec4 kBoxDark{0.62f, 0.36f, 0.16f, 1};
constexpr glm::vec4 kBoxLight{0.93f, 0.70f, 0.42f, 1};
constexpr glm::vec4 kSteelDark{0.22f, 0.24f, 0.30f, 1};
constexpr glm::vec4 kSteel{0.78f, 0.80f, 0.86f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kAccent{0.95f, 0.30f, 0.18f, 1};

// A filled bar of a level gauge: wide, so a row of them reads as a gauge, not as dots.
Bitmap PaintTick() {
    SpritePainter p(96, 128);
    // The dark shape reaches down to 122 and the bright face only to 114, with the same top edge,
    // which leaves an 8 pixel lip that looks like thickness.
    p.RoundedRect({6, 10}, {90, 122}, 18, {0.78f, 0.42f, 0.04f, 1});
    p.RoundedRect({10, 10}, {86, 114}, 15, {1.0f, 0.72f, 0.12f, 1});
    p.RoundedRect({18, 18}, {44, 64}, 8, {1, 1, 1, 0.45f});
    return p.Result();
}

// Same canvas and outer shape as the filled mark, so a mark drawn over its slot at the same size
// covers it completely.
Bitmap PaintTickSlot() {
    SpritePainter p(96, 128);
    p.RoundedRect({6, 10}, {90, 122}, 18, {0.70f, 0.67f, 0.62f, 1});
    p.RoundedRect({12, 16}, {84, 116}, 13, {0.86f, 0.83f, 0.78f, 1});
    return p.Result();
}

// Three pizza boxes, each a little off the one below, as the rider carries them.
Bitmap PaintCapacityIcon() {
    SpritePainter p(128, 128);
    const std::array<float, 3> shifts{-4.0f, 5.0f, -2.0f};
    for (int i = 0; i < 3; ++i) {
        // Tops at 84, 54 and 24, from the bottom box up. Boxes are 28 high on a step of 30, which
        // leaves a gap of 2 between them.
        const float top = 84.0f - 30.0f * static_cast<float>(i);
        const float x = shifts[static_cast<std::size_t>(i)];
        p.RoundedRect({14 + x, top}, {114 + x, top + 28}, 5, kBoxDark);
        p.RoundedRect({18 + x, top + 3}, {110 + x, top + 21}, 3, kBoxLight);
        p.Disc({64 + x, top + 12}, 6, kAccent);
    }
    return p.Result();
}

// A stopwatch with its hand near the end of the turn: charging faster.
Bitmap PaintChargeSpeedIcon() {
    SpritePainter p(128, 128);
    p.RoundedRect({54, 6}, {74, 22}, 4, kSteelDark);
    p.Disc({64, 70}, 52, kSteelDark);
    p.Disc({64, 70}, 44, kWhite);
    const glm::vec2 centre(64, 70);
    // Angle 0 points straight up and grows clockwise; 2.1 radians puts the tip near (93, 87).
    const glm::vec2 tip = centre + glm::vec2(std::sin(2.1f), -std::cos(2.1f)) * 34.0f;
    // Signed distance to a line with round ends: the point is projected on the hand, t is clamped
    // to keep it between centre and tip, and 5 is the half width. The hand reaches 34 + 5 = 39
    // from the centre and stays within the white face of radius 44.
    p.Fill(
        [=](glm::vec2 q) {
            const glm::vec2 along = tip - centre;
            const float t = std::clamp(glm::dot(q - centre, along) / glm::dot(along, along), 0.0f, 1.0f);
            return glm::distance(q, centre + along * t) - 5.0f;
        },
        kAccent);
    p.Disc(centre, 8, kSteelDark);
    return p.Result();
}

Bitmap PaintLock() {
    SpritePainter p(128, 128);
    p.Ring({64, 50}, 32, 12, kSteel);
    // Painted after the ring and starting at y 52, so it hides the ring's lower half and leaves
    // the shackle.
    p.RoundedRect({22, 52}, {106, 120}, 14, {0.95f, 0.74f, 0.18f, 1});
    p.Disc({64, 80}, 10, kSteelDark);
    p.RoundedRect({59, 82}, {69, 104}, 4, kSteelDark);
    return p.Result();
}

}  // namespace

void RegisterUpgradeSprites(SpriteLibrary& sprites) {
    // Painted once per process: every game shows the same pictures.
    static const Bitmap tick = PaintTick();
    static const Bitmap slot = PaintTickSlot();
    static const Bitmap capacity = PaintCapacityIcon();
    static const Bitmap chargeSpeed = PaintChargeSpeedIcon();
    static const Bitmap lock = PaintLock();
    sprites.Register("UpgradeTick", tick);
    sprites.Register("UpgradeTickSlot", slot);
    sprites.Register("CapacityIcon", capacity);
    sprites.Register("ChargeSpeedIcon", chargeSpeed);
    sprites.Register("UpgradeLock", lock);
}
