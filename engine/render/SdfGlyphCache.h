#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// One glyph's distance field as the font baker makes it, before it becomes a Bitmap.
struct SdfGlyph {
    char32_t codepoint = 0;
    int width = 0;  // 0 x 0 for a glyph with nothing to draw (a space)
    int height = 0;
    int offsetX = 0;  // of the top-left pixel from the pen, in pixels, y down
    int offsetY = 0;
    std::vector<std::uint8_t> distances;  // width * height, rows from the top

    bool operator==(const SdfGlyph&) const = default;
};

// Baked glyph distance fields kept on disk between runs, one file per font and bake, so a
// start reads them instead of computing every field again. A missing, damaged or unreadable
// file is only a miss: the font is baked and the file written again.
class SdfGlyphCache {
  public:
    explicit SdfGlyphCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Changes with the font file's bytes, every bake setting, the character set and the
    // cache's own format.
    static std::uint64_t KeyOf(std::span<const unsigned char> fontData, int bakePixels, int padding,
                               std::span<const char32_t> characters);

    std::optional<std::vector<SdfGlyph>> Load(std::uint64_t key) const;
    // Best effort: a cache that cannot be written costs the next start a bake, nothing more.
    void Store(std::uint64_t key, const std::vector<SdfGlyph>& glyphs) const;

    std::filesystem::path FileOf(std::uint64_t key) const;

  private:
    std::filesystem::path folder_;
};
