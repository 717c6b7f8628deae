#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/GlHandle.h"

class Font;
class SpriteLibrary;

// Where a picture sits in the atlas texture.
struct AtlasSprite {
    glm::vec4 uv{0.0f};  // u0, v0 (top-left), u1, v1 (bottom-right)
    glm::vec2 pixelSize{0.0f};
    glm::vec4 border{0.0f};  // nine-slice edges in pixels: left, bottom, right, top
};

// The one texture every sprite, glyph, panel and textured material draws from: the sprite
// library's pictures and the glyphs of each font, packed together and uploaded. Rebuilt when
// the library changes.
class GpuAtlas {
  public:
    static constexpr int kSize = 2048;

    // Re-packs when the library's version differs from the one last packed.
    void Update(const SpriteLibrary& library, std::span<const Font* const> fonts);
    GLuint Texture() const { return texture_.Id(); }

    // The named sprite, or "Square" (plain white) when there is none of that name.
    const AtlasSprite& Sprite(std::string_view name) const;
    bool HasSprite(std::string_view name) const;
    // UVs of a glyph of font number `font` (its index in the span given to Update).
    glm::vec4 GlyphUv(int font, char32_t codepoint) const;

  private:
    static std::uint64_t GlyphKey(int font, char32_t codepoint) {
        return (static_cast<std::uint64_t>(font) << 32) | codepoint;
    }

    GlTexture texture_;
    std::uint64_t packedVersion_ = ~0ULL;
    std::unordered_map<std::string, AtlasSprite> sprites_;
    std::unordered_map<std::uint64_t, glm::vec4> glyphs_;
    AtlasSprite square_;
};
