/*
 * Keeps baked navigation tiles on disk, one file per distinct bake input. KeyOf hashes the input
 * together with a format version, and FileOf turns that key into a file name, so changed input
 * simply leads to another file. Load and Store meet only through that name, and neither reports a
 * failure: Load returns nothing and Store leaves no new entry.
 */
#include "engine/nav/NavBakeCache.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Bumped whenever the baker's settings or the tile layout change.
constexpr std::uint64_t kFormatVersion = 1;

// FNV-1a over the raw bytes of each value.
class Hasher {
  public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001b3ull;
    }
    // Overload resolution prefers this to the template, so a box is hashed field by field and
    // padding bytes cannot reach the key.
    void Add(const NavBox& box) {
        for (int i = 0; i < 3; ++i) Add(box.center[i]), Add(box.halfExtents[i]);
        Add(box.yawDegrees);
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t NavBakeCache::KeyOf(const NavBakeInput& input) {
    Hasher h;
    h.Add(kFormatVersion);
    // The counts mark where each list ends: without them, boxes A, B as ground and C as obstacle
    // would hash like A as ground and B, C as obstacles.
    h.Add(input.ground.size());
    for (const NavBox& box : input.ground) h.Add(box);
    h.Add(input.obstacles.size());
    for (const NavBox& box : input.obstacles) h.Add(box);
    for (const float v : {input.agentRadius, input.agentHeight, input.agentMaxClimb, input.cellSize,
                          input.cellHeight, input.maxAgentRadius})
        h.Add(v);
    h.Add(input.maxAgents);
    return h.Value();
}

namespace {
constexpr std::string_view kFilePrefix = "navmesh-";
constexpr std::string_view kFileSuffix = ".bin";
}  // namespace

std::filesystem::path NavBakeCache::FileOf(std::uint64_t key) const {
    return folder_ / (std::string(kFilePrefix) + std::to_string(key) + std::string(kFileSuffix));
}

bool NavBakeCache::HoldsAMesh() const {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range, so the answer is
    // false.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kFilePrefix) && name.ends_with(kFileSuffix)) return true;
    }
    return false;
}

std::optional<std::vector<unsigned char>> NavBakeCache::Load(std::uint64_t key) const {
    std::ifstream in(FileOf(key), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> tile((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file counts as a miss.
    if (tile.empty()) return std::nullopt;
    return tile;
}

void NavBakeCache::Store(std::uint64_t key, const std::vector<unsigned char>& tile) const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return;
    // Written aside and renamed, so a reader never sees half a file.
    const std::filesystem::path file = FileOf(key);
    // The process id keeps two processes storing the same key off each other's partial file, and
    // the ending keeps HoldsAMesh from counting it.
    const std::filesystem::path part = file.string() + "." + std::to_string(getpid()) + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(tile.data()), static_cast<std::streamsize>(tile.size()));
        if (!out) {
            std::filesystem::remove(part, error);
            return;
        }
    }
    std::filesystem::rename(part, file, error);
    if (error) std::filesystem::remove(part, error);
}
