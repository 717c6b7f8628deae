/*
 * Turns UTF-8 text into positioned glyph boxes: decode, break into lines, measure each line, then
 * walk a pen along it. Widths and positions are in em until the final multiplication by the font
 * size. Measuring and placing both go through Advance, so a line's measured width matches where
 * its pen ends.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace {

// A next of 0 marks the end of the line, where there is no pair to kern.
float Advance(const Font& font, char32_t c, char32_t next) {
    return font.Find(c).advance + (next ? font.Kerning(c, next) : 0.0f);
}

float LineWidth(const Font& font, std::u32string_view line) {
    float width = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i)
        width += Advance(font, line[i], i + 1 < line.size() ? line[i + 1] : 0);
    return width;
}

// Splits at "\n", then greedily between words when a wrap width (in em) is given.
std::vector<std::u32string> BreakLines(const Font& font, const std::u32string& text, float wrapEm) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    // The <= lets a trailing break yield an empty last line: "a\n" gives "a" and "". Empty text
    // gives one empty line.
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string paragraph = text.substr(start, end - start);
        while (wrapEm > 0.0f && LineWidth(font, paragraph) > wrapEm) {
            // The last space that keeps the line inside; a single long word stays whole.
            std::size_t cut = std::u32string::npos;
            // With one em per character and a wrap of 5, "aa bb cc" has spaces at 2 and 5; both
            // prefixes fit, so the cut is 5, and "aa bb" and "cc" result.
            for (std::size_t i = paragraph.find(U' '); i != std::u32string::npos;
                 i = paragraph.find(U' ', i + 1)) {
                if (LineWidth(font, std::u32string_view(paragraph).substr(0, i)) > wrapEm) break;
                cut = i;
            }
            if (cut == std::u32string::npos) break;
            lines.push_back(paragraph.substr(0, cut));
            // Drops the space along with the line, so the paragraph gets shorter on each pass and
            // the loop ends.
            paragraph.erase(0, cut + 1);
        }
        lines.push_back(std::move(paragraph));
        start = end + 1;
    }
    return lines;
}

}  // namespace

TextBlock LayoutText(const Font& font, std::string_view utf8, float fontSize, LineAlignment alignment,
                     float wrapWidth) {
    TextBlock block;
    const std::u32string text = DecodeUtf8(utf8);
    // The wrap width becomes em here: 10 at font size 2 is 5 em. A font size of 0 or less turns
    // wrapping off and avoids the division.
    const std::vector<std::u32string> lines =
        BreakLines(font, text, fontSize > 0.0f ? wrapWidth / fontSize : 0.0f);
    block.lineCount = static_cast<int>(lines.size());
    block.size.y = static_cast<float>(lines.size()) * font.LineHeight() * fontSize;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::u32string& line = lines[n];
        const float width = LineWidth(font, line);
        block.size.x = std::max(block.size.x, width * fontSize);
        float x = alignment == LineAlignment::Left     ? 0.0f
                  : alignment == LineAlignment::Center ? -width * 0.5f
                                                       : -width;
        // The first line's top is at y = 0, so its baseline lies one ascent below. With ascent 0.9
        // and line height 1.2, the second baseline is at -2.1.
        const float baseline = -(font.Ascent() + static_cast<float>(n) * font.LineHeight());
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Glyph& glyph = font.Find(line[i]);
            // A glyph without width, such as a space, adds no box but still moves the pen.
            if (glyph.size.x > 0.0f) {
                const glm::vec2 topLeft(x + glyph.offset.x, baseline + glyph.offset.y);
                // The offset gives the top-left corner and y points up, so the bottom is the top
                // minus the height.
                block.glyphs.push_back({line[i], glm::vec2(topLeft.x, topLeft.y - glyph.size.y) * fontSize,
                                        glm::vec2(topLeft.x + glyph.size.x, topLeft.y) * fontSize});
            }
            x += Advance(font, line[i], i + 1 < line.size() ? line[i + 1] : 0);
        }
    }
    return block;
}
