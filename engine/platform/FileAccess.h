#pragma once
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

// Plain reads and folder creation with errors that name the path and the errno reason.
namespace FileAccess {
inline constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// The whole file; throws FileError if it is missing or unreadable, is not a regular file (a
// folder, a pipe that would block), or holds more than `largest` bytes.
std::string Read(const std::filesystem::path& path, std::size_t largest = kNoLimit);
// The whole file, or nullopt when there is no file at that path; other failures throw FileError.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path, std::size_t largest = kNoLimit);
// Creates the folder and its parents if missing; throws FileError.
void EnsureFolder(const std::filesystem::path& folder);
}  // namespace FileAccess
