#include "engine/render/Font.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace {

constexpr int kSdfPadding = 5;
constexpr unsigned char kOnEdge = 128;

std::vector<char32_t> CharacterSet() {
    std::vector<char32_t> set;
    for (char32_t c = 32; c < 127; ++c) set.push_back(c);
    for (char32_t c = 160; c < 256; ++c) set.push_back(c);
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2191, 0x2193,
                       0x2713, 0xFFFD})
        set.push_back(c);
    return set;
}

}  // namespace

struct Font::TrueType {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float emScale = 0.0f;  // font units to em
};

Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

Font Font::Load(const std::filesystem::path& file, int bakePixels) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read font " + file.string());
    Font font;
    font.trueType_ = std::make_unique<TrueType>();
    TrueType& tt = *font.trueType_;
    tt.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (tt.data.empty() ||
        !stbtt_InitFont(&tt.info, tt.data.data(), stbtt_GetFontOffsetForIndex(tt.data.data(), 0)))
        throw std::runtime_error("not a TrueType font: " + file.string());

    const float bakeScale = stbtt_ScaleForMappingEmToPixels(&tt.info, static_cast<float>(bakePixels));
    tt.emScale = bakeScale / static_cast<float>(bakePixels);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&tt.info, &ascent, &descent, &lineGap);
    font.ascent_ = static_cast<float>(ascent) * tt.emScale;
    font.lineHeight_ = static_cast<float>(ascent - descent + lineGap) * tt.emScale;
    font.spread_ = static_cast<float>(kSdfPadding) / static_cast<float>(bakePixels);

    const float toEm = 1.0f / static_cast<float>(bakePixels);
    for (char32_t c : CharacterSet()) {
        const auto codepoint = static_cast<int>(c);
        if (stbtt_FindGlyphIndex(&tt.info, codepoint) == 0) continue;
        Glyph glyph;
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&tt.info, codepoint, &advance, &bearing);
        glyph.advance = static_cast<float>(advance) * tt.emScale;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf =
            stbtt_GetCodepointSDF(&tt.info, bakeScale, codepoint, kSdfPadding, kOnEdge,
                                  static_cast<float>(kOnEdge) / kSdfPadding, &w, &h, &xoff, &yoff);
        if (sdf) {
            glyph.sdf = Bitmap(w, h);
            for (int i = 0; i < w * h; ++i) {
                std::uint8_t* p = &glyph.sdf.pixels[static_cast<std::size_t>(i) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = sdf[i];
            }
            stbtt_FreeSDF(sdf, nullptr);
            glyph.offset = {static_cast<float>(xoff) * toEm, static_cast<float>(-yoff) * toEm};
            glyph.size = {static_cast<float>(w) * toEm, static_cast<float>(h) * toEm};
        }
        font.glyphs_.emplace(c, std::move(glyph));
    }
    if (!font.glyphs_.contains(U'?')) throw std::runtime_error("font without '?': " + file.string());
    return font;
}

const Glyph& Font::Find(char32_t codepoint) const {
    const auto it = glyphs_.find(codepoint);
    return it != glyphs_.end() ? it->second : glyphs_.at(U'?');
}

float Font::Kerning(char32_t left, char32_t right) const {
    const int kern =
        stbtt_GetCodepointKernAdvance(&trueType_->info, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(kern) * trueType_->emScale;
}
