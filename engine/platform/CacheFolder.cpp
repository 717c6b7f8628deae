/*
 * Picks the cache folder from the environment, treating an empty variable as unset; it only builds
 * the path and creates nothing.
 */
#include "engine/platform/CacheFolder.h"

#include <cstdlib>

namespace CacheFolder {
std::optional<std::filesystem::path> Default(std::string_view folderName) {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / folderName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / folderName;
    return std::nullopt;
}
}  // namespace CacheFolder
