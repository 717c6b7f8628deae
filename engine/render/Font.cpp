/*
 * Loads a TrueType file and turns the characters it has from a fixed set into signed distance
 * field glyphs with metrics in em units. Loading takes the fields from the disk cache or bakes
 * them on several threads, then builds one glyph from each field. The font's bytes stay in memory
 * afterwards because kerning is still looked up in them. Lookups fall back to '?', so loading
 * fails without it.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/platform/Threads.h"
#include "engine/render/SdfGlyphCache.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace {

// Margin in bake pixels around the outline, over which the value falls from 128 to 0. That is 128
// / 5 = 25.6 per pixel, so two pixels outside the outline the field holds about 77.
constexpr int kSdfPadding = 5;
constexpr unsigned char kOnEdge = 128;

// The order matters: baked and cached fields are matched to this list position by position. Codes
// 127 to 159 are control characters and are left out.
std::vector<char32_t> CharacterSet() {
    std::vector<char32_t> set;
    for (char32_t c = 32; c < 127; ++c) set.push_back(c);
    for (char32_t c = 160; c < 256; ++c) set.push_back(c);
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2191, 0x2193,
                       0x2713, 0xFFFD})
        set.push_back(c);
    return set;
}

std::vector<unsigned char> ReadWholeFile(const std::filesystem::path& file) {
    // Opening at the end lets tellg give the size; it gives -1 when the open failed.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size < 0) throw std::runtime_error("cannot read font " + file.string());
    std::vector<unsigned char> data(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())))
        throw std::runtime_error("cannot read font " + file.string());
    return data;
}

SdfGlyph BakeGlyph(const stbtt_fontinfo& info, float bakeScale, char32_t codepoint) {
    SdfGlyph glyph{codepoint, 0, 0, 0, 0, {}};
    unsigned char* sdf = stbtt_GetCodepointSDF(&info, bakeScale, static_cast<int>(codepoint), kSdfPadding,
                                               kOnEdge, static_cast<float>(kOnEdge) / kSdfPadding,
                                               &glyph.width, &glyph.height, &glyph.offsetX, &glyph.offsetY);
    // A character without an outline, such as the space, has no field. It still gets an entry, so
    // the list matches the characters and its advance is kept.
    if (!sdf) return {codepoint, 0, 0, 0, 0, {}};
    glyph.distances.assign(sdf, sdf + static_cast<std::ptrdiff_t>(glyph.width) * glyph.height);
    stbtt_FreeSDF(sdf, nullptr);
    return glyph;
}

// Also false when the lengths differ, since std::equal is given both ends.
bool SameCharacters(const std::vector<SdfGlyph>& fields, const std::vector<char32_t>& characters) {
    return std::equal(fields.begin(), fields.end(), characters.begin(), characters.end(),
                      [](const SdfGlyph& field, char32_t c) { return field.codepoint == c; });
}

// Every glyph's field is measured against every edge of its outline, so a bake costs a few
// hundred milliseconds on one core: the glyphs are shared out among the cores.
template <class BakeOne>
std::vector<SdfGlyph> BakeInParallel(const std::vector<char32_t>& characters, const BakeOne& bakeOne) {
    // Sized before the threads start: each index is handed out once, so threads write separate
    // elements without a lock and the results keep the order of the characters.
    std::vector<SdfGlyph> glyphs(characters.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < characters.size(); i = next++) glyphs[i] = bakeOne(characters[i]);
    };
    // hardware_concurrency may return 0 when it cannot tell; the clamp keeps the unsigned
    // subtraction from wrapping. 0 gives 0, 4 gives 3 and 16 gives 7.
    RunOnCores(work, std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1);
    return glyphs;
}

}  // namespace

// The info points into the data, so the bytes must stay unchanged for as long as it is used.
struct Font::TrueType {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float emScale = 0.0f;  // font units to em
};

// Defaulted here, where TrueType is complete, because unique_ptr needs the full type to delete it.
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

Font Font::Load(const std::filesystem::path& file, const std::optional<std::filesystem::path>& cacheFolder,
                int bakePixels) {
    Font font;
    font.trueType_ = std::make_unique<TrueType>();
    TrueType& tt = *font.trueType_;
    tt.data = ReadWholeFile(file);
    // The empty test comes first, as stb reads the bytes without knowing how many there are.
    if (tt.data.empty() ||
        !stbtt_InitFont(&tt.info, tt.data.data(), stbtt_GetFontOffsetForIndex(tt.data.data(), 0)))
        throw std::runtime_error("not a TrueType font: " + file.string());

    const float bakeScale = stbtt_ScaleForMappingEmToPixels(&tt.info, static_cast<float>(bakePixels));
    // With 2048 units per em and 40 bake pixels, bakeScale is 40 / 2048 and emScale 1 / 2048,
    // whatever the bake size.
    tt.emScale = bakeScale / static_cast<float>(bakePixels);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&tt.info, &ascent, &descent, &lineGap);
    font.ascent_ = static_cast<float>(ascent) * tt.emScale;
    // The descent is normally negative, so subtracting it adds: 1900, -500 and a gap of 0 make
    // 2400 units.
    font.lineHeight_ = static_cast<float>(ascent - descent + lineGap) * tt.emScale;
    font.spread_ = static_cast<float>(kSdfPadding) / static_cast<float>(bakePixels);

    std::vector<char32_t> characters;
    // Index 0 is the font's missing-glyph box; leaving such characters out makes them show as '?'
    // instead.
    for (char32_t c : CharacterSet())
        if (stbtt_FindGlyphIndex(&tt.info, static_cast<int>(c)) != 0) characters.push_back(c);
    const std::optional<SdfGlyphCache> cache =
        cacheFolder ? std::optional<SdfGlyphCache>(*cacheFolder) : std::nullopt;
    const std::uint64_t key = SdfGlyphCache::KeyOf(tt.data, bakePixels, kSdfPadding, characters);
    std::optional<std::vector<SdfGlyph>> fields = cache ? cache->Load(key) : std::nullopt;
    // A cached set that does not match the characters counts as a miss and is baked and stored
    // again.
    if (!fields || !SameCharacters(*fields, characters)) {
        fields = BakeInParallel(characters, [&](char32_t c) { return BakeGlyph(tt.info, bakeScale, c); });
        if (cache) cache->Store(key, *fields);
    }
    for (const SdfGlyph& field : *fields)
        font.glyphs_.emplace(field.codepoint, font.MakeGlyph(field, bakePixels));
    if (!font.glyphs_.contains(U'?')) throw std::runtime_error("font without '?': " + file.string());
    return font;
}

Glyph Font::MakeGlyph(const SdfGlyph& field, int bakePixels) const {
    Glyph glyph;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&trueType_->info, static_cast<int>(field.codepoint), &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * trueType_->emScale;
    // Returns after the advance is set, so a space still moves the pen but has no bitmap.
    if (field.width == 0 || field.height == 0) return glyph;
    glyph.sdf = Bitmap(field.width, field.height);
    // Needs exactly width * height distances, one for each pixel of the bitmap.
    for (std::size_t i = 0; i < field.distances.size(); ++i) {
        std::uint8_t* p = &glyph.sdf.pixels[i * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = field.distances[i];
    }
    const float toEm = 1.0f / static_cast<float>(bakePixels);
    // stb measures the offset downwards from the baseline; a top edge at -30 with 40 bake pixels
    // becomes 0.75 em up.
    glyph.offset = {static_cast<float>(field.offsetX) * toEm, static_cast<float>(-field.offsetY) * toEm};
    glyph.size = {static_cast<float>(field.width) * toEm, static_cast<float>(field.height) * toEm};
    return glyph;
}

const Glyph& Font::Find(char32_t codepoint) const {
    const auto it = glyphs_.find(codepoint);
    // The at() cannot throw on a loaded font, because Load rejects one without '?'.
    return it != glyphs_.end() ? it->second : glyphs_.at(U'?');
}

float Font::Kerning(char32_t left, char32_t right) const {
    const int kern =
        stbtt_GetCodepointKernAdvance(&trueType_->info, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(kern) * trueType_->emScale;
}
