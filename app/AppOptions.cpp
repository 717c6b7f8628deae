#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

std::string UsageText() {
    return "usage: pizza-rider [options]\n"
           "  (no options)        play in a window\n"
           "  --headless          run without window, sound or GPU at fixed time steps\n"
           "  --seconds N         headless: stop after N seconds of game time\n"
           "  --frame-time S      headless: fixed frame time in seconds (default 1/60)\n"
           "  --seed N            seed of the game's random numbers (default 1)\n"
           "  --data-dir DIR      folder for the save files (default $XDG_DATA_HOME/pizza-rider)\n"
           "  --help              show this text\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--seconds") {
            if (!value(v) || !ParseNumber(v, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0)
                return {o, "--seconds needs a number of seconds >= 0"};
        } else if (arg == "--frame-time") {
            if (!value(v) || !ParseNumber(v, o.frameTime) || !(o.frameTime > 0.0f) || o.frameTime > 1.0f)
                return {o, "--frame-time needs a number of seconds in (0, 1]"};
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return {o, "--seed needs a whole number"};
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return {o, "--data-dir needs a folder"};
            o.dataDir = v;
        } else {
            return {o, "unknown option: " + arg};
        }
    }
    return parsed;
}
