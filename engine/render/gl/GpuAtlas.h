#pragma once
#include <cstdint>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/GlHandle.h"

class Font;
class SpriteLibrary;

// The one texture every sprite, glyph, panel and textured material draws from: the sprite
// library's pictures and the glyphs of each font, packed together and uploaded. Rebuilt when
// the library changes.
class GpuAtlas {
  public:
    // The texture's width, and the most it can be tall; it is only as tall as the pictures need.
    static constexpr int kSize = 2048;

    // Re-packs when the library's version differs from the one last packed.
    void Update(const SpriteLibrary& library, std::span<const Font* const> fonts);
    GLuint Texture() const { return texture_.Id(); }

    // Where the named sprite sits: u0, v0 (its top-left corner), u1, v1 (bottom-right); the
    // plain white "Square" when there is no sprite of that name.
    glm::vec4 SpriteUv(std::string_view name) const;
    bool HasSprite(std::string_view name) const;
    // UVs of a glyph of font number `font` (its index in the span given to Update).
    glm::vec4 GlyphUv(int font, char32_t codepoint) const;

  private:
    static std::uint64_t GlyphKey(int font, char32_t codepoint) {
        return (static_cast<std::uint64_t>(font) << 32) | codepoint;
    }

    GlTexture texture_;
    std::uint64_t packedVersion_ = ~0ULL;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, glm::vec4, NameHash, std::equal_to<>> sprites_;
    std::unordered_map<std::uint64_t, glm::vec4> glyphs_;
    glm::vec4 square_{0.0f};
};
