/*
 * Packs sprites and font glyphs into one texture and keeps a UV rectangle for each, so different
 * pictures can share a draw call. Update builds the picture list, packs and uploads it, and
 * rebuilds both lookup tables; the lookups only read those tables. UVs taken before a repack may
 * no longer match the texture, so callers should look them up again each frame.
 */
#include "engine/render/gl/GpuAtlas.h"

#include <vector>

#include "engine/render/AtlasPacker.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteLibrary.h"

void GpuAtlas::Update(const SpriteLibrary& library, std::span<const Font* const> fonts) {
    // The texture check forces the first pack whatever the version is. Only the library's version
    // is compared, so a change of fonts alone doesn't cause a repack.
    if (library.Version() == packedVersion_ && texture_.Id()) return;
    std::vector<const Bitmap*> pictures;
    for (const auto& [name, sprite] : library.All()) pictures.push_back(&sprite);
    for (const Font* font : fonts)
        for (const auto& [codepoint, glyph] : font->Glyphs())
            if (glyph.sdf.width > 0) pictures.push_back(&glyph.sdf);
    const PackedAtlas packed = PackAtlas(pictures, kSize);

    sprites_.clear();
    glyphs_.clear();
    std::size_t next = 0;
    // Rectangles come back by position, so these loops must visit sprites and glyphs in the same
    // order, with the same zero-width test, as the loops that filled the list.
    for (const auto& [name, sprite] : library.All()) sprites_[name] = packed.uvRects[next++];
    for (std::size_t f = 0; f < fonts.size(); ++f)
        for (const auto& [codepoint, glyph] : fonts[f]->Glyphs())
            if (glyph.sdf.width > 0)
                glyphs_[GlyphKey(static_cast<int>(f), codepoint)] = packed.uvRects[next++];
    // The fallback for failed lookups; at() throws if the library has no sprite of this name.
    square_ = sprites_.at("Square");

    if (!texture_.Id()) texture_ = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, texture_.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Allocates the storage anew under the same texture name, so the height may differ from the
    // last pack.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, packed.bitmap.width, packed.bitmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, packed.bitmap.pixels.data());
    // Only level 0 exists, and GL's default minifying filter needs mipmaps, without which the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    packedVersion_ = library.Version();
}

glm::vec4 GpuAtlas::SpriteUv(std::string_view name) const {
    const auto it = sprites_.find(name);
    return it != sprites_.end() ? it->second : square_;
}

bool GpuAtlas::HasSprite(std::string_view name) const {
    return sprites_.contains(std::string(name));
}

// Glyphs of zero width were never packed, so they too get the square's UVs.
glm::vec4 GpuAtlas::GlyphUv(int font, char32_t codepoint) const {
    const auto it = glyphs_.find(GlyphKey(font, codepoint));
    return it != glyphs_.end() ? it->second : square_;
}
