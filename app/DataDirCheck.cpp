/*
 * Checks a save folder before it is used, by climbing from it to the nearest path that exists. It
 * only looks and creates nothing.
 */
#include "app/DataDirCheck.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "app/GameIdentity.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileAccess.h"
#include "engine/platform/FileError.h"

namespace {
// The first of the folder and its parents that is there but is not a folder, in words.
std::optional<std::string> NotAFolder(const std::filesystem::path& folder) {
    for (std::filesystem::path path = folder; path.has_relative_path(); path = path.parent_path()) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            // Not there yet, or below something that is no folder: keep climbing. For
            // "/a/file/saves" the first stat gives ENOTDIR, and the next step finds "file" and
            // reports it.
            if (errno == ENOENT || errno == ENOTDIR) continue;
            return "'" + path.string() + "': cannot check: " + std::strerror(errno);
        }
        // The nearest existing path is a folder, so its own parents need no check.
        if (S_ISDIR(info.st_mode)) return std::nullopt;
        return "'" + path.string() + "' is " + std::string(FileAccess::KindOf(info.st_mode)) +
               ", not a folder";
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> DataDirProblem(const std::optional<std::filesystem::path>& cliDataDir) {
    try {
        return NotAFolder(DataFolder::Resolve(cliDataDir, kGameIdentity));
    } catch (const FileError& error) {
        return error.what();
    }
}
