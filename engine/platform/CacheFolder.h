#pragma once
#include <filesystem>
#include <optional>

// Where the game keeps what it can make again (the walkable mesh, the glyphs' distance fields):
// $XDG_CACHE_HOME/pizza-rider, else ~/.cache/pizza-rider; none when neither is set. Never the
// save folder: deleting it only costs the next start some work.
namespace CacheFolder {
std::optional<std::filesystem::path> Default();
}  // namespace CacheFolder
