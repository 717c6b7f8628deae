#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

// Where an app keeps what it can make again (the walkable mesh, the glyphs' distance fields):
// $XDG_CACHE_HOME/NAME, else ~/.cache/NAME, NAME being the app's folder name; none when neither
// is set. Never the save folder: deleting it only costs the next start some work.
namespace CacheFolder {
std::optional<std::filesystem::path> Default(std::string_view folderName);
}  // namespace CacheFolder
