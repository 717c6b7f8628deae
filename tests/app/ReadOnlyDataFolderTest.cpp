// The game on a data folder it may read but not write: it plays, says once (log line and HUD)
// that progress cannot be saved, and leaves every file as it was. Run as a process of its own,
// as an ordinary user: root may write anywhere, so under root the game gives its rights up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "tests/support/GameProcess.h"

namespace {

// The user the game runs as when the test itself runs as root.
constexpr uid_t kNobody = 65534;

// Maps each path below `root` to its full contents. Folders get an entry too, so comparing two of
// these maps also reveals an added or removed empty folder.
std::map<std::string, std::string> Files(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files[entry.path().lexically_relative(root).string()] = text.str();
    }
    return files;
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// `folders` must keep read and execute permission for the owner: a subfolder gets its new mode
// before the walk enters it, and without them the walk could not go on.
void SetMode(const std::filesystem::path& root, std::filesystem::perms folders,
             std::filesystem::perms files) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        std::filesystem::permissions(entry.path(), entry.is_directory() ? folders : files);
    std::filesystem::permissions(root, folders);
}

class ReadOnlyDataFolderTest : public ::testing::Test {
  protected:
    ReadOnlyDataFolderTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pizza-rider-readonly-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        scratch_ = pattern;
        root_ = scratch_ / "saves";
        std::filesystem::create_directories(root_);
    }
    // Write permission comes back first, because an ordinary user cannot delete entries from a
    // read-only folder. The error code keeps a failed removal from throwing out of the destructor.
    ~ReadOnlyDataFolderTest() override {
        std::error_code ignored;
        SetMode(root_, std::filesystem::perms::owner_all, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(scratch_, ignored);
    }

    // Writes the script and waits for the game to end. The script lies in `scratch_`, not `root_`,
    // so it can be replaced while the saves are read-only and never shows up in Files(root_).
    // Without `user` the game runs as the current user.
    GameProcess::Result Play(const std::string& script, std::optional<uid_t> user = std::nullopt) {
        Write(scratch_ / "play.scenario", script);
        GameProcess game({"--headless", "--script", (scratch_ / "play.scenario").string(), "--data-dir",
                          (root_ / "data").string()},
                         scratch_, user);
        return game.Wait();
    }

    std::filesystem::path scratch_;
    std::filesystem::path root_;  // the data folder and, beside it, the preferences
};

}  // namespace

TEST_F(ReadOnlyDataFolderTest, TheGamePlaysSaysOnceThatProgressCannotBeSavedAndKeepsTheFilesWhole) {
    // The first run, still with write access, leaves the saves that the second must load and keep.
    const GameProcess::Result seed = Play("balance 1000\nstart\nwait 1\n");
    ASSERT_EQ(seed.exitCode, 0) << seed.err;
    using std::filesystem::perms;
    SetMode(root_,
            perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                perms::others_read | perms::others_exec,
            perms::owner_read | perms::group_read | perms::others_read);
    // mkdtemp makes the folder accessible to its owner only; the other user needs to pass through
    // it to reach the script and the saves.
    std::filesystem::permissions(scratch_, perms::all & ~perms::group_write & ~perms::others_write);
    const auto before = Files(root_);

    // No balance is set here: the 1000 comes from the first run's save, and 970 is what remains
    // after building 2 takes 30. So the purchase counts in play although it cannot be saved. The
    // last wait leaves time for a repeated message to appear.
    const GameProcess::Result run = Play(
        "start\n"
        "wait 1\n"
        "teleport building:2\n"
        "wait 2\n"
        "expect building.2.unlocked == true\n"
        "expect money == 970\n"
        "expect hud.saveNotice == \"Progress cannot be saved: the save folder is read-only\"\n"
        "wait 5\n",
        ::geteuid() == 0 ? std::optional<uid_t>(kNobody) : std::nullopt);

    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_THAT(run.out, ::testing::Not(::testing::HasSubstr("\"ok\":false"))) << run.out;
    std::istringstream lines(run.err);
    int told = 0;
    // Counts the lines by their beginning, whatever reason follows, so a second complaint with
    // another reason would also break the count of one. The reason itself is checked separately.
    for (std::string line; std::getline(lines, line);) told += line.starts_with("Progress cannot be saved: ");
    EXPECT_EQ(told, 1) << run.err;
    EXPECT_THAT(run.err, ::testing::HasSubstr("Progress cannot be saved: the save folder is read-only"));
    EXPECT_EQ(Files(root_), before) << "every file is as it was, and none was added";
}
