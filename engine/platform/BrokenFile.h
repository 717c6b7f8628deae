#pragma once
#include <chrono>
#include <filesystem>
#include <string_view>

// Keeps a file the game could not use instead of overwriting it: renames it, in its own folder,
// to a name that says what it is and when, e.g. "PlayerData.json.broken-20261223-101500"
// (local time). A second file of the same second gets "-2", "-3"... Throws FileError.
namespace BrokenFile {
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view why,
                                std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
// Keeps `text`, the file's content, under the name MoveAside would give it, leaving the file in
// place to be mended; the copy is written whole (AtomicFile). Throws FileError.
std::filesystem::path CopyAside(const std::filesystem::path& file, std::string_view text,
                                std::string_view why,
                                std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
}  // namespace BrokenFile
