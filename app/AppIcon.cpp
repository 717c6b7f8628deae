/*
 * Builds the icon in layers on one square bitmap: a flat background with a soft glow, then the
 * pizza, then the motorcycle over it. Stamp lays each picture into a box given as fractions of the
 * icon's size, asking Sample for the picture's colour at every icon pixel. Colours stay
 * premultiplied throughout, which is what lets both the interpolation and the blend work on plain
 * sums. A picture the library does not have is left out and the rest is still painted.
 */
#include "app/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace {

constexpr glm::vec4 kTomato{0.886f, 0.333f, 0.184f, 1.0f};  // the page's theme colour
constexpr glm::vec4 kGlow{1.0f, 0.62f, 0.33f, 1.0f};

// A premultiplied pixel of the picture at a point in its pixel space, read bilinearly.
glm::vec4 Sample(const Bitmap& picture, glm::vec2 at) {
    // Texel centres lie at half coordinates, so at = (2.5, 0.5) becomes p = (2, 0) with t = 0 and
    // reads texel (2, 0) exactly.
    const glm::vec2 p = at - 0.5f;
    // Rounds down, not toward zero: p.x = -0.25 must give low.x = -1 and t.x = 0.75 to keep t
    // within 0..1.
    const glm::ivec2 low(glm::floor(p));
    const glm::vec2 t = p - glm::vec2(low);
    auto texel = [&](int x, int y) {
        // Outside the picture counts as transparent, so its border fades out instead of smearing
        // the last texel.
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return glm::vec4(0.0f);
        const std::uint8_t* q = picture.At(x, y);
        return glm::vec4(q[0], q[1], q[2], q[3]) / 255.0f;
    };
    const glm::vec4 top = glm::mix(texel(low.x, low.y), texel(low.x + 1, low.y), t.x);
    const glm::vec4 bottom = glm::mix(texel(low.x, low.y + 1), texel(low.x + 1, low.y + 1), t.x);
    return glm::mix(top, bottom, t.y);
}

// Lays the picture over the icon, scaled into the box [min, max] (premultiplied "over").
void Stamp(Bitmap& icon, const Bitmap& picture, glm::vec2 min, glm::vec2 max) {
    // Picture pixels per icon pixel; the box must have a width and height above zero.
    const glm::vec2 scale = glm::vec2(picture.width, picture.height) / (max - min);
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(min)), glm::ivec2(0));
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(max)), glm::ivec2(icon.width, icon.height));
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) {
            const glm::vec4 over = Sample(picture, (glm::vec2(x, y) + 0.5f - min) * scale);
            std::uint8_t* p = icon.At(x, y);
            for (int c = 0; c < 4; ++c) {
                const float under = static_cast<float>(p[c]) / 255.0f;
                // With over 0.25 at alpha 0.5 on a channel of 255: 0.25 + 1.0 * 0.5 = 0.75, stored
                // as 191. The alpha channel follows the same formula, so an opaque icon stays
                // opaque.
                p[c] = static_cast<std::uint8_t>(
                    std::lround(std::clamp(over[c] + under * (1.0f - over.a), 0.0f, 1.0f) * 255.0f));
            }
        }
}

}  // namespace

Bitmap PaintAppIcon(const SpriteLibrary& sprites, std::string_view motorcycleImage, int size) {
    const auto s = static_cast<float>(size);
    SpritePainter painter(size, size);
    painter.RoundedRect({0.0f, 0.0f}, {s, s}, 0.0f, kTomato);
    painter.SoftDisc({s * 0.5f, s * 0.45f}, s * 0.55f, kGlow);
    Bitmap icon = painter.Result();
    if (const Bitmap* pizza = sprites.Find("Pizza"))
        Stamp(icon, *pizza, {s * 0.17f, s * 0.08f}, {s * 0.83f, s * 0.74f});
    if (const Bitmap* motorcycle = sprites.Find(motorcycleImage)) {
        // Kept to its own proportions, across the lower part of the square.
        const float width = s * 0.84f;
        // A 400x300 picture on a 512 icon is 430.08 wide and 322.56 high, so its top lies at 486.4
        // - 322.56 = 163.84.
        const float height =
            width * static_cast<float>(motorcycle->height) / static_cast<float>(motorcycle->width);
        Stamp(icon, *motorcycle, {s * 0.08f, s * 0.95f - height}, {s * 0.92f, s * 0.95f});
    }
    return icon;
}
