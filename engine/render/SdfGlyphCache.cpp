/*
 * Saves baked glyph fields as one binary file per key and reads them back only when all checks
 * pass. KeyOf hashes what shapes a bake, FileOf turns the key into a file name, and Store and Load
 * share one layout: magic, key, glyph count, then five 4-byte numbers and the distances of each
 * glyph. Load returns the complete list or nothing. Numbers are copied in the machine's own byte
 * order.
 */
#include "engine/render/SdfGlyphCache.h"

#include <cstring>
#include <string>
#include <string_view>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileAccess.h"
#include "engine/platform/FileError.h"

namespace {

// Bumped whenever the baker or the file layout changes.
constexpr std::uint32_t kFormatVersion = 1;
constexpr char kMagic[8] = {'P', 'R', 'G', 'L', 'Y', 'P', 'H', 'S'};
// Larger than any glyph baked at a sane size: a field claiming more is a damaged file.
constexpr std::int32_t kLargestSide = 1024;
constexpr std::size_t kLargestFile = 64u << 20;
// Codepoint, width, height and two offsets: 20 bytes, the least a glyph takes in the file, even
// one without pixels.
constexpr std::size_t kGlyphHeaderBytes = std::size_t{5} * 4;

// FNV-1a, eight bytes a step: the font files are hundreds of kilobytes and hashed at every start.
class Hasher {
  public:
    // Whole words first, then the leftover bytes one step each: 11 bytes make one 8-byte step and
    // three single ones. Changing this grouping changes the keys, so files already stored would no
    // longer be found.
    void Add(std::span<const unsigned char> bytes) {
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, 8);
            Mix(word);
        }
        for (; i < bytes.size(); ++i) Mix(bytes[i]);
    }
    // Hashes the value's raw bytes, so T must be trivially copyable and free of padding, whose
    // contents are not fixed.
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        Add(std::span<const unsigned char>(bytes));
    }
    std::uint64_t Value() const { return hash_; }

  private:
    void Mix(std::uint64_t value) { hash_ = (hash_ ^ value) * 0x100000001b3ull; }
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

template <class T>
void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// Reads fixed-size values off the front of the file's text; fails once past the end.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // A failed read consumes nothing and leaves the value as it was.
    template <class T>
    bool Get(T& value) {
        if (text_.size() < sizeof(T)) return false;
        std::memcpy(&value, text_.data(), sizeof(T));
        text_.remove_prefix(sizeof(T));
        return true;
    }
    bool Get(std::vector<std::uint8_t>& bytes, std::size_t count) {
        if (text_.size() < count) return false;
        bytes.assign(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(count));
        text_.remove_prefix(count);
        return true;
    }
    bool AtEnd() const { return text_.empty(); }

  private:
    std::string_view text_;
};

bool ReadGlyph(Reader& in, SdfGlyph& glyph) {
    std::uint32_t codepoint = 0;
    std::int32_t width = 0, height = 0, offsetX = 0, offsetY = 0;
    if (!in.Get(codepoint) || !in.Get(width) || !in.Get(height) || !in.Get(offsetX) || !in.Get(offsetY))
        return false;
    // Checked before the sides are multiplied: a negative one would turn into a huge size, and the
    // limit holds a glyph to 1024 * 1024 = 1048576 bytes.
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide) return false;
    glyph = {static_cast<char32_t>(codepoint), width, height, offsetX, offsetY, {}};
    return in.Get(glyph.distances, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

}  // namespace

std::uint64_t SdfGlyphCache::KeyOf(std::span<const unsigned char> fontData, int bakePixels, int padding,
                                   std::span<const char32_t> characters) {
    Hasher h;
    h.Add(kFormatVersion);
    h.Add(fontData.size());
    h.Add(fontData);
    h.Add(bakePixels);
    h.Add(padding);
    for (const char32_t c : characters) h.Add(c);
    return h.Value();
}

std::filesystem::path SdfGlyphCache::FileOf(std::uint64_t key) const {
    return folder_ / ("glyphs-" + std::to_string(key) + ".bin");
}

std::optional<std::vector<SdfGlyph>> SdfGlyphCache::Load(std::uint64_t key) const {
    std::optional<std::string> text;
    try {
        text = FileAccess::ReadIfPresent(FileOf(key), kLargestFile);
    } catch (const FileError&) {
        return std::nullopt;  // unreadable is a miss like any other
    }
    if (!text) return std::nullopt;
    Reader in(*text);
    char magic[sizeof kMagic];
    std::uint64_t storedKey = 0;
    std::uint32_t count = 0;
    // The count is held against the file's size before the vector is made: a 2000-byte file can
    // claim at most 2000 / 20 = 100 glyphs, so a damaged count cannot ask for gigabytes. The
    // stored key turns away a file sitting under another key's name.
    if (!in.Get(magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !in.Get(storedKey) ||
        storedKey != key || !in.Get(count) || count > text->size() / kGlyphHeaderBytes)
        return std::nullopt;
    std::vector<SdfGlyph> glyphs(count);
    for (SdfGlyph& glyph : glyphs)
        if (!ReadGlyph(in, glyph)) return std::nullopt;
    if (!in.AtEnd()) return std::nullopt;
    return glyphs;
}

// Has to write the fields in the order and widths ReadGlyph takes them. The distances must be
// exactly width * height bytes, since the reader works out their length from the sides.
void SdfGlyphCache::Store(std::uint64_t key, const std::vector<SdfGlyph>& glyphs) const {
    std::string out(kMagic, sizeof kMagic);
    Put(out, key);
    Put(out, static_cast<std::uint32_t>(glyphs.size()));
    for (const SdfGlyph& glyph : glyphs) {
        Put(out, static_cast<std::uint32_t>(glyph.codepoint));
        for (const int value : {glyph.width, glyph.height, glyph.offsetX, glyph.offsetY})
            Put(out, static_cast<std::int32_t>(value));
        out.append(glyph.distances.begin(), glyph.distances.end());
    }
    try {
        FileAccess::EnsureFolder(folder_);
        AtomicFile::Write(FileOf(key), out, AtomicFile::Durability::SurvivesCrash);
    } catch (const FileError&) {
        // A read-only or full cache folder: the next start bakes again.
    }
}
