/*
 * Turns the argument list into an AppOptions in two passes. The loop reads the options one by one,
 * checking each value by itself, and the checks after it reject combinations that do not fit
 * together. The first problem found ends the parsing with a message beside the options read so
 * far, so a caller has to look at the error before using the options. Nothing is run or opened
 * here.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

#include "engine/util/FromChars.h"

namespace {
// Succeeds only when the number uses up the whole text: "12abc" stops at 'a', so ptr differs from
// end and the text is refused.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = FromChars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for the
// height and fails. The outputs are written only once both numbers have passed, so a refused size
// leaves the defaults in place.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}
}  // namespace

// The defaults named here (1/60, 540x960, 60 and 300 frames, seed 1) are typed by hand and must be
// kept in step with AppOptions.
std::string UsageText() {
    return "usage: pizza-rider [options]\n"
           "  (no options)        play in a window\n"
           "  --headless          run without window, sound or GPU at fixed time steps\n"
           "  --seconds N         headless: stop after N seconds of game time\n"
           "  --frame-time S      headless: fixed frame time in seconds (default 1/60)\n"
           "  --bench             headless: measure the fully bought town, print one JSON line\n"
           "  --content DIR       read settings.json and town.json from DIR\n"
           "  --script FILE       headless: run a scenario file (see the README); with --screenshot:\n"
           "                      play it first, then render the frames\n"
           "  --autoplay          headless: the bot plays until everything is bought\n"
           "  --minutes M         autoplay: play M minutes of game time (else until all is bought)\n"
           "  --report FILE       autoplay: write the money chart and purchases as HTML\n"
           "  --seed N            seed of the game's random numbers (default 1)\n"
           "  --bake-nav DIR      headless: bake the walkable mesh into DIR and quit\n"
           "  --paint-icons DIR   headless: paint the home-screen icons into DIR and quit\n"
           "  --data-dir DIR      folder for the save files (default $XDG_DATA_HOME/pizza-rider)\n"
           "  --window-size WxH   size of the window (default 540x960)\n"
           "  --screenshot FILE   render --frames frames, save the last one as PNG and quit\n"
           "  --frames N          frames to render for --screenshot (60) or --bench-render (300)\n"
           "  --measure FILE      with --screenshot: write the rider's size on screen and the\n"
           "                      smallest text's height in pixels as JSON\n"
           "  --bench-render      render without vsync and print the median frame time\n"
           "  --help              show this text\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    // A reference into parsed, so what the loop sets is already in place for the final return.
    AppOptions& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the option and moves i past it, so the loop does not read the
        // value as an option of its own. It returns false when the option came last, and v then
        // stays empty.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Only sets a flag: parsing goes on, and a mistake further along is still returned as
            // an error.
            o.help = true;
        } else if (arg == "--seconds") {
            // The isfinite test is needed because NaN < 0 is false, so the range check alone would
            // let NaN through.
            if (!value(v) || !ParseNumber(v, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0)
                return {o, "--seconds needs a number of seconds >= 0"};
        } else if (arg == "--frame-time") {
            // Written as !(x > 0) so that NaN, for which every comparison is false, is refused
            // too; infinity fails the upper bound.
            if (!value(v) || !ParseNumber(v, o.frameTime) || !(o.frameTime > 0.0f) || o.frameTime > 1.0f)
                return {o, "--frame-time needs a number of seconds in (0, 1]"};
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return {o, "--seed needs a whole number"};
        } else if (arg == "--window-size") {
            if (!value(v) || !ParseSize(v, o.windowWidth, o.windowHeight))
                return {o, "--window-size needs WIDTHxHEIGHT, each 64..8192"};
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return {o, "--screenshot needs a file name"};
            o.screenshot = v;
        } else if (arg == "--frames") {
            // Parsed into a plain int first, because the option is an optional that must stay
            // empty unless a valid count was given: FramesToRender() picks its default from that.
            int frames = 0;
            if (!value(v) || !ParseNumber(v, frames) || frames < 1)
                return {o, "--frames needs a whole number >= 1"};
            o.frames = frames;
        } else if (arg == "--measure") {
            if (!value(v) || v.empty()) return {o, "--measure needs a file name"};
            o.measure = v;
        } else if (arg == "--bench-render") {
            o.benchRender = true;
        } else if (arg == "--bench") {
            o.bench = true;
        } else if (arg == "--content") {
            if (!value(v) || v.empty()) return {o, "--content needs a folder"};
            o.contentDir = v;
        } else if (arg == "--script") {
            if (!value(v) || v.empty()) return {o, "--script needs a file"};
            o.script = v;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--minutes") {
            // As with --frames, the optional is filled only by a valid value. Zero is refused
            // here, whereas --seconds accepts it.
            float minutes = 0.0f;
            if (!value(v) || !ParseNumber(v, minutes) || !std::isfinite(minutes) || !(minutes > 0.0f))
                return {o, "--minutes needs a number of minutes > 0"};
            o.minutes = minutes;
        } else if (arg == "--report") {
            if (!value(v) || v.empty()) return {o, "--report needs a file name"};
            o.report = v;
        } else if (arg == "--bake-nav") {
            if (!value(v) || v.empty()) return {o, "--bake-nav needs a folder"};
            o.bakeNavInto = v;
        } else if (arg == "--paint-icons") {
            if (!value(v) || v.empty()) return {o, "--paint-icons needs a folder"};
            o.paintIconsInto = v;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return {o, "--data-dir needs a folder"};
            o.dataDir = v;
        } else {
            return {o, "unknown option: " + arg};
        }
    }
    // These checks wait until every argument is read, so the order on the command line does not
    // matter: "--autoplay --headless" is as good as the reverse.
    if (o.screenshot && o.benchRender) return {o, "--screenshot and --bench-render do not go together"};
    if (o.headless && (o.screenshot || o.benchRender))
        return {o, "--screenshot and --bench-render need the window"};
    // A scenario is accepted in two settings, without a window or before a screenshot; a plain
    // windowed game refuses it.
    if (o.script && !o.headless && !o.screenshot)
        return {o, "--script needs --headless, or --screenshot to stage the picture"};
    if (o.measure && !o.screenshot) return {o, "--measure goes with --screenshot"};
    if (o.autoplay && !o.headless) return {o, "--autoplay needs --headless"};
    if (o.autoplay && (o.script || o.bench))
        return {o, "--autoplay plays alone: not with --script or --bench"};
    if (o.bakeNavInto && (!o.headless || o.autoplay || o.bench || o.script))
        return {o, "--bake-nav needs --headless and goes alone"};
    // Also catches --bake-nav given together with --paint-icons, which the check before it does
    // not look for.
    if (o.paintIconsInto && (!o.headless || o.autoplay || o.bench || o.script || o.bakeNavInto))
        return {o, "--paint-icons needs --headless and goes alone"};
    if ((o.minutes || o.report) && !o.autoplay) return {o, "--minutes and --report go with --autoplay"};
    // The error is still empty here, which is how the caller knows the command line was
    // understood.
    return parsed;
}
