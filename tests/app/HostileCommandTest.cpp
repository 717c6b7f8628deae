// Scripts, data folders and content that are not what the command line says: a script or a
// data folder is refused with exit 2, content the game cannot start on with exit 1, each with a
// message naming the path or the line and what is wrong; never a crash (exit 70 or a signal)
// and never a wait on a pipe.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"
#include "tests/support/NotAFile.h"

namespace {

using ::testing::HasSubstr;

// A scratch folder for the files each case makes.
class HostileCommandTest : public ::testing::Test {
  protected:
    HostileCommandTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pizza-rider-hostile-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        scratch_ = pattern;
    }
    ~HostileCommandTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(scratch_, ignored);
    }

    // A bound on a run that should end at once: a game stuck on a pipe is killed and fails.
    GameProcess::Result Run(const std::vector<std::string>& arguments) {
        std::filesystem::create_directories(scratch_ / "output");
        GameProcess game(arguments, scratch_ / "output");
        return game.KillAfter(std::chrono::seconds(30));
    }

    std::filesystem::path scratch_;
};

using Folder = std::filesystem::path;

struct HostileCase {
    const char* name;
    // Makes what is passed in the scratch folder and gives the arguments.
    std::function<std::vector<std::string>(const Folder& scratch)> arguments;
    int exitCode;
    std::string says;  // in stderr
};

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST_F(HostileCommandTest, HostileScriptsDataFoldersAndContentAreRefused) {
    // The script made by `make`, played on a data folder of the scratch folder.
    const auto script = [](std::function<std::string(const Folder&)> make) {
        return [make](const Folder& scratch) {
            return std::vector<std::string>{"--headless", "--script", make(scratch), "--data-dir",
                                            (scratch / "data").string()};
        };
    };
    const auto scriptThatIs = [&](NotAFile kind) {
        return script([kind](const Folder& scratch) {
            MakeNotAFile(scratch / "play.scenario", kind);
            return (scratch / "play.scenario").string();
        });
    };
    const auto scriptOf = [&](std::string text) {
        return script([text](const Folder& scratch) {
            WriteText(scratch / "play.scenario", text);
            return (scratch / "play.scenario").string();
        });
    };
    const auto dataDir = [](std::function<std::string(const Folder&)> make) {
        return [make](const Folder& scratch) {
            return std::vector<std::string>{"--headless", "--seconds", "1", "--data-dir", make(scratch)};
        };
    };
    // The shipped content copied, with one of its files replaced by something that is not a file.
    const auto contentWhere = [](const char* file, NotAFile kind) {
        return [file, kind](const Folder& scratch) {
            const Folder content = scratch / "content";
            std::filesystem::remove_all(content);
            std::filesystem::create_directories(content);
            for (const char* name : {"settings.json", "town.json"})
                std::filesystem::copy_file(Folder(PIZZA_RIDER_CONTENT_DIR) / name, content / name);
            std::filesystem::remove(content / file);
            MakeNotAFile(content / file, kind);
            const std::string data = (scratch / "data").string();
            return std::vector<std::string>{"--headless",     "--seconds",  "1", "--content",
                                            content.string(), "--data-dir", data};
        };
    };
    const auto aFile = [](const Folder& scratch) {
        WriteText(scratch / "file", "x");
        return scratch / "file";
    };
    const std::string deep(1'000'000, '[');
    const HostileCase cases[] = {
        {"script is a folder", scriptThatIs(NotAFile::Folder), 2,
         "cannot read: a folder, not a regular file"},
        {"script is a pipe", scriptThatIs(NotAFile::Fifo), 2,
         "cannot read: a pipe (FIFO), not a regular file"},
        {"script is a socket", scriptThatIs(NotAFile::Socket), 2,
         "cannot read: a socket, not a regular file"},
        {"script is /dev/zero", script([](const Folder&) { return std::string("/dev/zero"); }), 2,
         "/dev/zero: cannot read: a character device, not a regular file"},
        {"script of 200 MB", script([](const Folder& scratch) {
             WriteText(scratch / "play.scenario", "wait 1\n");
             std::filesystem::resize_file(scratch / "play.scenario", std::uintmax_t{200} << 20);
             return (scratch / "play.scenario").string();
         }),
         2, "cannot read: larger than the 1048576 bytes"},
        {"a million nested brackets", scriptOf("wait 1\nexpect money == " + deep + "\n"), 2, "line 2: "},
        {"a million nested brackets in a setting", scriptOf("setting stackSpeed " + deep + "\n"), 2,
         "line 1: "},
        {"bytes that are not UTF-8", scriptOf("wait 1\n# fine\ndump rider.\xff\xfe\n"), 2,
         "line 3: not UTF-8 text"},
        {"an overlong slash", scriptOf("dump \xc0\xaf\n"), 2, "line 1: not UTF-8 text"},
        {"data folder is the root", dataDir([](const Folder&) { return std::string("/"); }), 2,
         "not the root"},
        {"data folder is a file", dataDir([&](const Folder& scratch) { return aFile(scratch).string(); }), 2,
         "file' is a regular file, not a folder"},
        {"data folder inside a file",
         dataDir([&](const Folder& scratch) { return (aFile(scratch) / "data").string(); }), 2,
         "file' is a regular file, not a folder"},
        {"data folder is a device", dataDir([](const Folder&) { return std::string("/dev/null"); }), 2,
         "'/dev/null' is a character device, not a folder"},
        {"settings.json is a pipe", contentWhere("settings.json", NotAFile::Fifo), 1,
         "settings.json: cannot read: a pipe (FIFO), not a regular file"},
        {"town.json is a folder", contentWhere("town.json", NotAFile::Folder), 1,
         "town.json: cannot read: a folder, not a regular file"},
        {"town.json is /dev/zero", contentWhere("town.json", NotAFile::Device), 1,
         "town.json: cannot read: a character device, not a regular file"},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(scratch_ / "play.scenario");
        std::filesystem::remove_all(scratch_ / "file");
        const GameProcess::Result result = Run(c.arguments(scratch_));
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_THAT(result.err, HasSubstr(c.says));
        EXPECT_LT(result.err.size(), 4000u) << "the message is short, not the value echoed back";
    }
}

}  // namespace
