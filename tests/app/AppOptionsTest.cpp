/*
 * Feeds argument lists to the option parser and checks both outcomes: an accepted list leaves the
 * error empty and fills the options, a refused one gives a non-empty error. The tests cover
 * windowed rendering first, then the headless autoplay, navigation baking and icon painting
 * options.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

namespace {

ParsedOptions Parse(const std::vector<std::string>& args) {
    return ParseOptions(args);
}

TEST(AppOptionsTest, ReadsTheWindowedRenderOptions) {
    const ParsedOptions shot =
        Parse({"--screenshot", "out.png", "--frames", "12", "--window-size", "300x500"});
    // Stops the test here on a refused list, so the checks below do not add failures that only
    // follow from it.
    ASSERT_EQ(shot.error, "");
    EXPECT_EQ(shot.options.screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(shot.options.FramesToRender(), 12);
    EXPECT_EQ(shot.options.windowWidth, 300);
    EXPECT_EQ(shot.options.windowHeight, 500);
    // Without --frames the count depends on the mode: 60 for a screenshot, 300 for the render
    // benchmark. An empty command line still yields a 540 by 960 window.
    EXPECT_EQ(Parse({"--screenshot", "a.png"}).options.FramesToRender(), 60);
    EXPECT_EQ(Parse({"--bench-render"}).options.FramesToRender(), 300);
    EXPECT_EQ(Parse({}).options.windowWidth, 540);
    EXPECT_EQ(Parse({}).options.windowHeight, 960);
    const ParsedOptions staged =
        Parse({"--screenshot", "a.png", "--script", "stage.scenario", "--measure", "a.json"});
    ASSERT_EQ(staged.error, "");
    EXPECT_EQ(staged.options.script, std::filesystem::path("stage.scenario"));
    EXPECT_EQ(staged.options.measure, std::filesystem::path("a.json"));
}

// The lists mix bad or absent values with combinations that clash, such as a screenshot in a
// headless run, and options lacking the one they depend on, such as --script with no screenshot or
// headless run. Only the presence of an error is checked, not its wording.
TEST(AppOptionsTest, RejectsBadWindowedRenderOptions) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--frames", "0"},
             {"--frames"},
             {"--window-size", "540"},
             {"--window-size", "10x10"},
             {"--window-size", "540x960x3"},
             {"--screenshot"},
             {"--screenshot", "a.png", "--bench-render"},
             {"--headless", "--screenshot", "a.png"},
             {"--script", "a.scenario"},
             {"--measure", "a.json"},
             {"--bench-render", "--measure", "a.json"},
         }) {
        EXPECT_NE(Parse(args).error, "") << args.front();
    }
}

}  // namespace

namespace {

TEST(AppOptionsTest, ReadsTheAutoplayOptions) {
    const ParsedOptions bot =
        Parse({"--headless", "--autoplay", "--minutes", "12.5", "--report", "out.html", "--seed", "4"});
    ASSERT_EQ(bot.error, "");
    EXPECT_TRUE(bot.options.autoplay);
    // 12.5 has an exact float representation, so plain equality holds here.
    EXPECT_EQ(bot.options.minutes, 12.5f);
    EXPECT_EQ(bot.options.report, std::filesystem::path("out.html"));
    // Minutes stay unset when not given, which keeps "no limit named" distinct from any number.
    EXPECT_FALSE(Parse({"--headless", "--autoplay"}).options.minutes.has_value());
    EXPECT_EQ(Parse({"--headless", "--paint-icons", "site"}).options.paintIconsInto,
              std::filesystem::path("site"));
}

// The "nan" case matters because every ordered comparison with NaN is false, so a test like
// minutes <= 0 alone would let it through. Several other lists are valid except for a missing
// --headless or --autoplay.
TEST(AppOptionsTest, RejectsAutoplayOptionsThatCannotWork) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--autoplay"},
             {"--headless", "--autoplay", "--minutes", "0"},
             {"--headless", "--autoplay", "--minutes", "-3"},
             {"--headless", "--autoplay", "--minutes", "nan"},
             {"--headless", "--autoplay", "--report"},
             {"--headless", "--minutes", "5"},
             {"--headless", "--report", "out.html"},
             {"--headless", "--autoplay", "--script", "a.scenario"},
             {"--bake-nav", "nav"},
             {"--headless", "--bake-nav"},
             {"--headless", "--bench", "--bake-nav", "nav"},
             {"--paint-icons", "site"},
             {"--headless", "--paint-icons"},
             {"--headless", "--script", "a.scenario", "--paint-icons", "site"},
         }) {
        // Most lists here begin with --headless, so the failure message shows the whole list
        // rather than its first argument.
        std::string joined;
        for (const std::string& a : args) joined += a + " ";
        EXPECT_NE(Parse(args).error, "") << joined;
    }
}

}  // namespace
