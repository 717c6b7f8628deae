#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/nav/NavBakeInput.h"

// Baked navigation tiles kept on disk between runs, one file per bake input, so a start with
// an unchanged level reads its mesh instead of baking it. A missing, unreadable or stale file is
// only a miss; the bake runs and the file is written again.
class NavBakeCache {
  public:
    explicit NavBakeCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Changes with any value the bake reads, and with the cache's own format.
    static std::uint64_t KeyOf(const NavBakeInput& input);

    std::optional<std::vector<unsigned char>> Load(std::uint64_t key) const;
    // Best effort: a cache that cannot be written costs the next start a bake, nothing more.
    void Store(std::uint64_t key, const std::vector<unsigned char>& tile) const;
    // Whether the folder holds a mesh of any level.
    bool HoldsAMesh() const;

  private:
    std::filesystem::path FileOf(std::uint64_t key) const;
    std::filesystem::path folder_;
};
