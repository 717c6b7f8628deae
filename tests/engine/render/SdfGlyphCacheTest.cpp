/*
 * Tests the disk cache for baked glyph fields, first alone with tiny made-up glyphs and then
 * through Font::Load with a real font. A key computed from the font bytes, bake settings and
 * characters names the cache file, and a load that finds anything wrong with the file reports a
 * miss. The font tests bake once without a cache as the reference, then compare fonts that wrote,
 * read or repaired the cache file. They are skipped where the font is not installed.
 */
#include "engine/render/SdfGlyphCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace {

using platform_test::ScratchFolder;
using platform_test::Slurp;

const std::filesystem::path kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kSmallBake = 12;  // small fields keep each bake quick

std::vector<SdfGlyph> TwoGlyphs() {
    // The first field is 2 by 3, so it carries six distances; the space has no field at all, which
    // covers a glyph with an empty distance list.
    return {{U'A', 2, 3, -1, -4, {1, 2, 3, 4, 5, 6}}, {U' ', 0, 0, 0, 0, {}}};
}

void ExpectSameGlyphs(const Font& a, const Font& b) {
    // Equal counts are needed because the loop walks only the glyphs of a. A failed ASSERT leaves
    // this helper, not the test that called it.
    ASSERT_EQ(a.Glyphs().size(), b.Glyphs().size());
    for (const auto& [codepoint, glyph] : a.Glyphs()) {
        const Glyph& other = b.Find(codepoint);
        EXPECT_EQ(glyph.sdf.pixels, other.sdf.pixels) << static_cast<int>(codepoint);
        EXPECT_EQ(glyph.offset, other.offset) << static_cast<int>(codepoint);
        EXPECT_EQ(glyph.size, other.size) << static_cast<int>(codepoint);
        EXPECT_EQ(glyph.advance, other.advance) << static_cast<int>(codepoint);
    }
}

TEST(SdfGlyphCacheTest, KeyChangesWithTheFontEveryBakeSettingAndTheCharacters) {
    const std::vector<unsigned char> font = {1, 2, 3, 4};
    const std::vector<char32_t> characters = {U'a', U'b'};
    const std::uint64_t key = SdfGlyphCache::KeyOf(font, 40, 5, characters);
    // The key has to be repeatable for equal input, or a later run would not find its own file.
    EXPECT_EQ(SdfGlyphCache::KeyOf(font, 40, 5, characters), key);
    const std::vector<unsigned char> otherFont = {1, 2, 3, 5};
    const std::vector<char32_t> fewer = {U'a'};
    // Each check below changes one input and keeps the other three, so an input left out of the
    // key fails its own line.
    EXPECT_NE(SdfGlyphCache::KeyOf(otherFont, 40, 5, characters), key);
    EXPECT_NE(SdfGlyphCache::KeyOf(font, 41, 5, characters), key);
    EXPECT_NE(SdfGlyphCache::KeyOf(font, 40, 6, characters), key);
    EXPECT_NE(SdfGlyphCache::KeyOf(font, 40, 5, fewer), key);
}

TEST(SdfGlyphCacheTest, StoredGlyphsLoadBackUnderTheirKeyOnly) {
    const ScratchFolder scratch;
    const SdfGlyphCache cache(scratch.Path() / "cache");  // made on the first store
    EXPECT_FALSE(cache.Load(7).has_value());
    cache.Store(7, TwoGlyphs());
    EXPECT_EQ(cache.Load(7), TwoGlyphs());
    EXPECT_FALSE(cache.Load(8).has_value());
}

TEST(SdfGlyphCacheTest, ADamagedFileIsAMiss) {
    const ScratchFolder scratch;
    const SdfGlyphCache cache(scratch.Path());
    cache.Store(7, TwoGlyphs());
    const std::string good = Slurp(cache.FileOf(7));
    std::string hugeCount = good;
    // Four bytes of 0xff read the same in either byte order: 4294967295, or -1 if signed. The
    // loader must turn the count down instead of reserving room for it. These offsets follow the
    // stored layout and have to move if it changes.
    hugeCount[16] = hugeCount[17] = hugeCount[18] = hugeCount[19] = '\xff';
    std::string wideGlyph = good;
    wideGlyph[24 + 3] = '\x7f';  // the first glyph's width
    std::string otherKey = good;
    // Flips one bit of the key stored inside the file while the file name still belongs to key 7,
    // so the loader has to compare the two.
    otherKey[8] ^= 1;
    const std::vector<std::string> damaged = {"",
                                              good.substr(0, 8),
                                              "X" + good.substr(1),
                                              good.substr(0, good.size() - 1),
                                              good + "x",
                                              hugeCount,
                                              wideGlyph,
                                              otherKey};
    for (const std::string& text : damaged) {
        // Every variant goes under the name key 7 is looked up by, so a miss can come only from
        // the content.
        platform_test::Put(cache.FileOf(7), text);
        EXPECT_FALSE(cache.Load(7).has_value()) << text.size() << " bytes";
    }
}

TEST(SdfGlyphCacheTest, AStoreIntoAFolderThatCannotBeMadeIsNoError) {
    const ScratchFolder scratch;
    platform_test::Put(scratch.Path() / "file", "not a folder");
    // The parent of this folder is a regular file, so creating the folder must fail. The cache
    // only saves time, so a failed store is passed over quietly and the next load is a miss.
    const SdfGlyphCache cache(scratch.Path() / "file" / "cache");
    EXPECT_NO_THROW(cache.Store(7, TwoGlyphs()));
    EXPECT_FALSE(cache.Load(7).has_value());
}

class FontCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!std::filesystem::exists(kFontFile))
            GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
    // Gives an empty path unless the folder holds exactly one file, so a check for emptiness
    // catches both a missing file and a stray second one.
    std::filesystem::path OnlyCacheFile() const {
        const std::vector<std::string> names = platform_test::NamesIn(scratch.Path());
        return names.size() == 1 ? scratch.Path() / names.front() : std::filesystem::path();
    }

    // The fixture is built anew for each test, so every test starts with an empty cache folder.
    const ScratchFolder scratch;
};

TEST_F(FontCacheTest, AFontBakedOnceIsReadFromTheCacheTheNextTime) {
    // No cache folder is given, so this font is baked directly and serves as the reference.
    const Font uncached = Font::Load(kFontFile, std::nullopt, kSmallBake);
    const Font first = Font::Load(kFontFile, scratch.Path(), kSmallBake);
    ExpectSameGlyphs(first, uncached);
    const std::filesystem::path file = OnlyCacheFile();
    ASSERT_FALSE(file.empty());
    const std::string written = Slurp(file);

    const Font second = Font::Load(kFontFile, scratch.Path(), kSmallBake);
    ExpectSameGlyphs(second, uncached);
    EXPECT_EQ(Slurp(file), written);

    // Proof that the second load read the file rather than baking: a field changed in the cache
    // shows in the font.
    const std::uint64_t key = std::stoull(file.stem().string().substr(std::string("glyphs-").size()));
    // The digits after "glyphs-" in the file name are the key in decimal, which lets the test open
    // the same entry without repeating the font's settings and character set.
    const SdfGlyphCache cache(scratch.Path());
    std::vector<SdfGlyph> fields = cache.Load(key).value();
    for (SdfGlyph& field : fields)
        if (field.codepoint == U'A') field.distances.assign(field.distances.size(), 7);
    // Stored under the same key, so the next load with the same settings picks up the altered
    // field.
    cache.Store(key, fields);
    EXPECT_EQ(Font::Load(kFontFile, scratch.Path(), kSmallBake).Find(U'A').sdf.pixels[3], 7);
}

TEST_F(FontCacheTest, ADamagedCacheIsBakedAgainAndRewritten) {
    const Font uncached = Font::Load(kFontFile, std::nullopt, kSmallBake);
    (void)Font::Load(kFontFile, scratch.Path(), kSmallBake);
    const std::filesystem::path file = OnlyCacheFile();
    ASSERT_FALSE(file.empty());
    const std::string good = Slurp(file);
    // Half the file keeps a valid beginning, so the damage shows only once the loader runs out of
    // data.
    platform_test::Put(file, good.substr(0, good.size() / 2));

    ExpectSameGlyphs(Font::Load(kFontFile, scratch.Path(), kSmallBake), uncached);
    // Byte equality needs both the bake and the order in which glyphs are written to be
    // repeatable.
    EXPECT_EQ(Slurp(file), good);
}

}  // namespace
