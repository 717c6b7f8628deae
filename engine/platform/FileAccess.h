#pragma once
#include <sys/types.h>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Plain reads and folder creation with errors that name the path and the errno reason.
namespace FileAccess {
inline constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// The whole file; throws FileError if it is missing or unreadable, is not a regular file (a
// folder, a pipe that would block, a device such as /dev/zero that never ends; the message says
// which), or holds more than `largest` bytes (checked before reading, and again as it grows).
std::string Read(const std::filesystem::path& path, std::size_t largest = kNoLimit);
// The whole file, or nullopt when there is no file at that path; other failures throw FileError.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path, std::size_t largest = kNoLimit);
// What a file of this mode (st_mode) is, in words: "a folder", "a pipe (FIFO)", "a socket"...
std::string_view KindOf(mode_t mode);
// Creates the folder and its parents if missing; throws FileError.
void EnsureFolder(const std::filesystem::path& folder);
}  // namespace FileAccess
