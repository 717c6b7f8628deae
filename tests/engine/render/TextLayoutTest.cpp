/*
 * Tests the path from UTF-8 bytes to placed glyphs: decoding, looking characters up in a font, and
 * laying out lines by alignment, newline and width. The layout tests share one font, loaded once
 * for the suite, and are skipped where it is not installed; the decoding test needs no font.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace {

const std::filesystem::path kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextLayoutTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (std::filesystem::exists(kFontFile)) font = Font::Load(kFontFile);
    }
    static void TearDownTestSuite() { font.reset(); }
    void SetUp() override {
        if (!font) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
    // Stays empty when the font file is missing, which is what SetUp tests. It is static because
    // the suite-wide setup runs before any fixture object exists.
    static inline std::optional<Font> font;
};

TEST(Utf8Test, DecodesMultiByteCharactersAndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("Let\xE2\x80\x99s"), U"Let\u2019s");
    EXPECT_EQ(DecodeUtf8("\xC3\xA9\xF0\x9F\x8D\x95"), U"\u00E9\U0001F355");
    // The literal is split because a hex escape takes every hex digit after it, and b is one.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b"),
              U"a\uFFFD"
              "b");
    // The two bytes would decode to 0x2F, which fits in one byte, so the form is invalid and each
    // byte gets its own replacement.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong '/'
    // 0xE2 announces three bytes and only two are there.
    EXPECT_EQ(DecodeUtf8("\xE2\x80"), U"\uFFFD\uFFFD");  // cut short
}

TEST_F(TextLayoutTest, BakesTheApostropheAndFallsBackToAQuestionMark) {
    EXPECT_TRUE(font->Has(U'\u2019'));
    EXPECT_GT(font->Find(U'\u2019').sdf.width, 0);
    // Comparing addresses shows that the fallback is the stored question mark itself, not a copy.
    EXPECT_EQ(&font->Find(U'\U0001F355'), &font->Find(U'?'));
    EXPECT_GT(font->LineHeight(), 1.0f);
}

TEST_F(TextLayoutTest, AlignsLinesAgainstTheAnchor) {
    const TextBlock left = LayoutText(*font, "MAX", 10.0f, LineAlignment::Left);
    const TextBlock centre = LayoutText(*font, "MAX", 10.0f, LineAlignment::Center);
    const TextBlock right = LayoutText(*font, "MAX", 10.0f, LineAlignment::Right);
    ASSERT_EQ(left.glyphs.size(), 3u);
    EXPECT_NEAR(left.glyphs.front().min.x, 0.0f, 1.5f);
    // A centred line runs from -w/2 to w/2, so its two ends add up to about zero.
    EXPECT_NEAR(centre.glyphs.front().min.x + centre.glyphs.back().max.x, 0.0f, 1.5f);
    EXPECT_NEAR(right.glyphs.back().max.x, 0.0f, 1.5f);
    EXPECT_NEAR(left.size.x, right.size.x, 1e-4f);
    // Glyphs sit inside the first line: below its top, above the line below.
    for (const PlacedGlyph& g : left.glyphs) {
        // Here y grows upwards with the anchor at the top, so the line lies between 0 and -size.y,
        // with one unit of slack.
        EXPECT_LT(g.max.y, 1.0f);
        EXPECT_GT(g.min.y, -left.size.y - 1.0f);
    }
}

TEST_F(TextLayoutTest, BreaksAtNewlinesAndWrapsBetweenWords) {
    const TextBlock two = LayoutText(*font, "Pizza\nRider", 20.0f, LineAlignment::Left);
    EXPECT_EQ(two.lineCount, 2);
    // LineHeight is for text of size 1, so two lines at size 20 take 2 * LineHeight * 20.
    EXPECT_NEAR(two.size.y, 2.0f * font->LineHeight() * 20.0f, 1e-3f);
    const TextBlock wrapped = LayoutText(*font, "one two three four", 10.0f, LineAlignment::Left, 30.0f);
    EXPECT_GT(wrapped.lineCount, 1);
    EXPECT_LE(wrapped.size.x, 30.0f);
    const TextBlock longWord = LayoutText(*font, "Supercalifragilistic", 10.0f, LineAlignment::Left, 30.0f);
    // Wrapping happens between words, so a word too long for the width stays whole on its line.
    EXPECT_EQ(longWord.lineCount, 1);
    EXPECT_EQ(LayoutText(*font, "", 10.0f, LineAlignment::Left).glyphs.size(), 0u);
}

}  // namespace
