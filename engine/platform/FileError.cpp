/*
 * Builds messages of the form "'a.json': cannot read: " plus the system's text for the errno
 * value.
 */
#include "engine/platform/FileError.h"

#include <cstring>
#include <string>

FileError::FileError(const std::filesystem::path& path, std::string_view reason)
    : std::runtime_error("'" + path.string() + "': " + std::string(reason)), path_(path), reason_(reason) {}

FileError FileError::FromErrno(const std::filesystem::path& path, std::string_view action, int errorNumber) {
    FileError error(path, "cannot " + std::string(action) + ": " + std::strerror(errorNumber));
    // The constructor leaves this 0, meaning no errno value.
    error.errorNumber_ = errorNumber;
    return error;
}
