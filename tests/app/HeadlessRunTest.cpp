/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its printed
 * text and the files it leaves. Each test makes a fresh temporary folder, passes a "data" folder
 * inside it to RunGame, and removes the whole tree at the end, including what the game puts beside
 * its data folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {
// `exitCode` is -1 when the pipe could not be opened or the command did not exit normally.
struct GameRun {
    int exitCode;
    std::string output;
};

// The arguments reach the shell unquoted, so a path in them must hold no spaces or shell
// characters. Error output is merged in because popen reads standard output only.
GameRun RunGame(const std::string& arguments) {
    const std::string command = std::string(PIZZA_RIDER_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    // A line longer than 511 characters arrives in pieces, which the appending joins again.
    // Reading to the end before pclose keeps the game from blocking on a full pipe.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
}  // namespace

TEST(HeadlessRunTest, ASecondOfPlayReportsTheStartUpTimeAndEndsTheSession) {
    // mkdtemp replaces the XXXXXX in place, so the string must be writable and afterwards holds
    // the real name.
    std::string folder = (std::filesystem::temp_directory_path() / "pizza-rider-headless-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const GameRun run = RunGame("--headless --seconds 1 --data-dir " + folder + "/data");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The time differs from run to run, so only its form is checked: digits, a point and one
    // decimal.
    EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(start-up took \d+\.\d ms\n)"))) << run.output;
    EXPECT_NE(run.output.find("EndSessionWorked\n"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(folder + "/data/PlayerData.json"));
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRunTest, BakingTheWalkableMeshFilesItOrSaysWhyNot) {
    std::string folder = (std::filesystem::temp_directory_path() / "pizza-rider-bake-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const GameRun baked = RunGame("--headless --bake-nav " + folder + "/nav --data-dir " + folder + "/data");
    EXPECT_EQ(baked.exitCode, 0) << baked.output;
    EXPECT_NE(baked.output.find("walkable mesh baked into " + folder + "/nav\n"), std::string::npos)
        << baked.output;
    EXPECT_FALSE(std::filesystem::exists(folder + "/data")) << "a bake saves no game";

    // A folder below a file cannot be made.
    std::ofstream(folder + "/file") << "not a folder";
    // A file in the folder's place stops root too, which missing write permission would not.
    const GameRun refused =
        RunGame("--headless --bake-nav " + folder + "/file/nav --data-dir " + folder + "/data");
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_NE(refused.output.find("the walkable mesh could not be written to " + folder + "/file/nav"),
              std::string::npos)
        << refused.output;
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRunTest, AutoplayPrintsItsSummaryAndWritesTheReport) {
    std::string folder = (std::filesystem::temp_directory_path() / "pizza-rider-autoplay-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string report = folder + "/report.html";
    const GameRun run = RunGame("--headless --autoplay --minutes 1 --seed 2 --data-dir " + folder +
                                "/data --report " + report);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay, seed 2: 1.0 game minutes"), std::string::npos) << run.output;
    // The carriage return belongs to the progress line, and the amount after "money" is left open.
    EXPECT_NE(run.output.find("\rgame 01:00  money "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("pizzas delivered: "), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(report));
    std::filesystem::remove_all(folder);
}
