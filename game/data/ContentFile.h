#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/json/JsonFault.h"

// The text of a content file (settings.json, town.json). A folder, a pipe, a device or a file
// far larger than any town is refused without reading it, or the start would block or fill
// memory; the fault names the file and what is there.
struct ContentText {
    std::string text;
    std::optional<JsonFault> fault;  // "FILE: cannot read: WHY"
};

// The shipped files are a few kilobytes; this leaves room for a town many times as big.
inline constexpr std::size_t kLargestContentFile = std::size_t{4} << 20;

ContentText ReadContentFile(const std::filesystem::path& file);
