#pragma once
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

struct SdfGlyph;

// One glyph as a signed distance field: alpha 128 on the outline, more inside, less outside,
// reaching 0 at SdfSpread() em outside. Sizes are in em units, y up.
struct Glyph {
    Bitmap sdf;
    glm::vec2 offset{0.0f};  // top-left corner of the bitmap from the pen on the baseline
    glm::vec2 size{0.0f};    // the bitmap's size
    float advance = 0.0f;
};

// A TrueType font baked for the game's character set (Latin-1 and common punctuation such as
// the ’ apostrophe); other characters show as '?'.
class Font {
  public:
    static constexpr int kDefaultBakePixels = 40;

    // Throws std::runtime_error naming the file when it cannot be read or is not a font. With a
    // cache folder the distance fields are read from there when an earlier run baked them, and
    // kept there when this one has to.
    static Font Load(const std::filesystem::path& file,
                     const std::optional<std::filesystem::path>& cacheFolder = std::nullopt,
                     int bakePixels = kDefaultBakePixels);
    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;
    ~Font();

    const Glyph& Find(char32_t codepoint) const;
    bool Has(char32_t codepoint) const { return glyphs_.contains(codepoint); }
    // Extra advance between two neighbours, in em units (usually negative or zero).
    float Kerning(char32_t left, char32_t right) const;
    float Ascent() const { return ascent_; }
    float LineHeight() const { return lineHeight_; }
    float SdfSpread() const { return spread_; }
    const std::map<char32_t, Glyph>& Glyphs() const { return glyphs_; }

  private:
    struct TrueType;
    Font() = default;
    Glyph MakeGlyph(const SdfGlyph& field, int bakePixels) const;

    std::unique_ptr<TrueType> trueType_;
    std::map<char32_t, Glyph> glyphs_;
    float ascent_ = 0.0f;
    float lineHeight_ = 1.0f;
    float spread_ = 0.0f;
};
