#pragma once
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/render/LineAlignment.h"

class Font;

struct PlacedGlyph {
    char32_t codepoint = 0;
    glm::vec2 min{0.0f};  // bottom-left corner of the glyph's bitmap
    glm::vec2 max{0.0f};  // top-right corner
};

// Lines of text placed in units of the font size, y up: the top of the first line at y = 0,
// further lines below. Each line starts at x = 0 (left), is centred on x = 0 (centre) or
// ends at x = 0 (right).
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0.0f};  // widest line by the height of all lines
    int lineCount = 0;
};

// "\n" breaks lines; with a wrap width above 0 lines also break between words to stay within it.
TextBlock LayoutText(const Font& font, std::string_view utf8, float fontSize, LineAlignment alignment,
                     float wrapWidth = 0.0f);
