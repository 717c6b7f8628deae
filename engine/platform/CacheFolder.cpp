/*
 * Picks the cache path from the environment, treating an empty variable as unset. It only builds
 * the path and creates no folder.
 */
#include "engine/platform/CacheFolder.h"

#include <cstdlib>

namespace CacheFolder {
std::optional<std::filesystem::path> Default() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "pizza-rider";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "pizza-rider";
    return std::nullopt;
}
}  // namespace CacheFolder
