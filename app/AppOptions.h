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
    // headless: measure start-up, frame cost and memory of the fully bought town
    bool bench = false;
    // the folder with settings.json and town.json (default: the installed content)
    std::optional<std::filesystem::path> contentDir;
    // headless: run this scenario file instead of a fixed number of seconds; with --screenshot:
    // play it before the frames that are drawn, to stage the picture
    std::optional<std::filesystem::path> script;
    // headless: the autoplay bot plays, for `minutes` of game time or until everything is bought
    bool autoplay = false;
    std::optional<float> minutes;
    // autoplay: write an HTML page with the money chart and the purchases here
    std::optional<std::filesystem::path> report;
    // headless: bake the walkable mesh into this folder and quit (the build ships it so)
    std::optional<std::filesystem::path> bakeNavInto;
    // headless: paint the home-screen icons into this folder and quit (the web build ships them)
    std::optional<std::filesystem::path> paintIconsInto;
    // windowed: size of the window in screen points
    int windowWidth = 540;
    int windowHeight = 960;
    // windowed: render FramesToRender() frames at the fixed frame time, save the last, exit
    std::optional<std::filesystem::path> screenshot;
    // windowed: render FramesToRender() frames without vsync, print the median frame time
    bool benchRender = false;
    std::optional<int> frames;
    // with --screenshot: write what the saved frame shows of the rider and the smallest text
    std::optional<std::filesystem::path> measure;

    // --frames, else 60 for a screenshot and 300 for the render benchmark.
    int FramesToRender() const { return frames.value_or(benchRender ? 300 : 60); }
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
