#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The command line of pizza-rider.
struct AppOptions {
    bool headless = false;
    bool help = false;
    float seconds = 0.0f;            // headless: game seconds to run (0 = until quit)
    float frameTime = 1.0f / 60.0f;  // headless fixed frame time
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
