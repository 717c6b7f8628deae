/*
 * Sets a file aside by renaming it to a free name made of its old name, a cleaned reason and the
 * local time. The rename stays within the folder, so no content is copied.
 */
#include "engine/platform/BrokenFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

#include "engine/platform/BrowserStorage.h"
#include "engine/platform/FileError.h"

namespace {
std::string LocalStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// The reason becomes part of a file name: keep it to letters, digits and dashes.
std::string NamePart(std::string_view why) {
    std::string part;
    // "bad json" becomes "bad-json". The cast matters: isalnum is undefined for negative char
    // values.
    for (const char c : why) part += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return part.empty() ? "broken" : part;
}

bool Taken(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link still counts as taken.
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(path, error));
    // A missing file may be reported as an error and means a free name; other failures throw,
    // since they leave the answer unknown.
    if (error && error != std::errc::no_such_file_or_directory)
        throw FileError(path, "cannot check: " + error.message());
    return exists;
}
}  // namespace

namespace BrokenFile {

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view why,
                                std::chrono::system_clock::time_point now) {
    const std::string base = file.filename().string() + "." + NamePart(why) + "-" + LocalStamp(now);
    std::filesystem::path target = file.parent_path() / base;
    // rename would silently replace an existing file, so the search goes on until a name is free.
    for (int n = 2; Taken(target); ++n) target = file.parent_path() / (base + "-" + std::to_string(n));
    if (std::rename(file.c_str(), target.c_str()) != 0) throw FileError::FromErrno(file, "move aside", errno);
    NoteStorageChanged();
    return target;
}

}  // namespace BrokenFile
