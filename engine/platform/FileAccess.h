#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Plain reads and folder creation with errors that name the path and the errno reason.
namespace FileAccess {
// The whole file; throws FileError if it is missing or unreadable.
std::string Read(const std::filesystem::path& path);
// The whole file, or nullopt when there is no file at that path; other failures throw FileError.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path);
// Creates the folder and its parents if missing; throws FileError.
void EnsureFolder(const std::filesystem::path& folder);
}  // namespace FileAccess
