/*
 * Paints the built-in pictures in white, so that multiplying by a tint gives the tint itself, and
 * keeps pictures in a map by name. The constructor goes through the same Register as later
 * callers, so the library starts at version 6.
 */
#include "engine/render/SpriteLibrary.h"

#include <array>

#include "engine/render/SpritePainter.h"

namespace {

constexpr glm::vec4 kWhite{1.0f};

Bitmap PaintCircle() {
    SpritePainter p(128, 128);
    p.Disc({64, 64}, 62, kWhite);
    return p.Result();
}

Bitmap PaintRing() {
    SpritePainter p(128, 128);
    // The band runs inward from the outer radius: from 62 - 14 = 48 to 62 pixels.
    p.Ring({64, 64}, 62, 14, kWhite);
    return p.Result();
}

Bitmap PaintRoundedRect() {
    SpritePainter p(64, 64);
    p.RoundedRect({1, 1}, {63, 63}, 20, kWhite);
    return p.Result();
}

Bitmap PaintSoftCircle() {
    SpritePainter p(64, 64);
    p.SoftDisc({32, 32}, 32, kWhite);
    return p.Result();
}

Bitmap PaintArrow() {
    SpritePainter p(128, 128);
    // The shaft runs 4 pixels into the head (y = 56 to 60), so the two join without a gap.
    const std::array<glm::vec2, 3> head{glm::vec2(8, 56), glm::vec2(120, 56), glm::vec2(64, 124)};
    const std::array<glm::vec2, 4> shaft{glm::vec2(40, 4), glm::vec2(88, 4), glm::vec2(88, 60),
                                         glm::vec2(40, 60)};
    p.Polygon(head, kWhite);
    p.Polygon(shaft, kWhite);
    return p.Result();
}

}  // namespace

SpriteLibrary::SpriteLibrary(Scene&) {
    Bitmap square(4, 4);
    for (std::uint8_t& byte : square.pixels) byte = 255;
    Register("Square", square);
    Register("Circle", PaintCircle());
    Register("Ring", PaintRing());
    Register("RoundedRect", PaintRoundedRect());
    Register("SoftCircle", PaintSoftCircle());
    Register("Arrow", PaintArrow());
}

void SpriteLibrary::Register(std::string name, Bitmap bitmap) {
    // Replacing assigns into the existing entry, so a pointer Find gave out earlier then shows the
    // new picture.
    sprites_.insert_or_assign(std::move(name), std::move(bitmap));
    ++version_;
}

const Bitmap* SpriteLibrary::Find(std::string_view name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}
