/*
 * Checks that a file is replaced whole or left as it was: the new text goes to a temporary file in
 * the same folder, which is then renamed over the old one. A step callback that throws stops a
 * write just before the rename, and folder listings show whether a temporary file stayed behind.
 * The last test covers leftovers, which are kept or removed by whether the process id in their
 * name still runs.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/FileError.h"
#include "tests/engine/platform/ScratchFolder.h"

using platform_test::NamesIn;
using platform_test::ScratchFolder;
using platform_test::Slurp;

namespace {
// A type of its own, so EXPECT_THROW cannot mistake a real write error for the planned stop.
struct Crash : std::runtime_error {
    Crash() : std::runtime_error("crash before rename") {}
};
}  // namespace

TEST(AtomicFileTest, ReplacesContentInBothDurabilities) {
    ScratchFolder folder;
    const auto file = folder.Path() / "PlayerData.json";
    AtomicFile::Write(file, "first", AtomicFile::Durability::SurvivesPowerLoss);
    EXPECT_EQ(Slurp(file), "first");
    AtomicFile::Write(file, "second, longer than the first", AtomicFile::Durability::SurvivesCrash);
    EXPECT_EQ(Slurp(file), "second, longer than the first");
    // Writing shorter text must leave no tail of the old, and empty text must leave an empty file,
    // not remove it.
    AtomicFile::Write(file, "", AtomicFile::Durability::SurvivesPowerLoss);
    EXPECT_EQ(Slurp(file), "");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"PlayerData.json"});
}

TEST(AtomicFileTest, FailureBeforeRenameLeavesOldFileWholeAndNoTemp) {
    ScratchFolder folder;
    const auto file = folder.Path() / "PlayerData.json";
    // The two texts differ in letter and length, so a mixture or a cut-off copy matches neither.
    const std::string old(8192, 'o');
    AtomicFile::Write(file, old);

    std::filesystem::path seenTemp;
    const std::string fresh(9000, 'n');
    EXPECT_THROW(AtomicFile::Write(file, fresh, AtomicFile::Durability::SurvivesPowerLoss,
                                   [&](AtomicFile::Step step, const std::filesystem::path& temp) {
                                       if (step != AtomicFile::Step::BeforeRename) return;
                                       seenTemp = temp;
                                       // The new text is complete on disk, beside the old file.
                                       EXPECT_EQ(temp.parent_path(), folder.Path());
                                       EXPECT_EQ(Slurp(temp), fresh);
                                       EXPECT_TRUE(AtomicFile::IsTempName(temp.filename().string()));
                                       // The exception passes out through Write, which has to
                                       // delete the temporary file on the way.
                                       throw Crash();
                                   }),
                 Crash);

    EXPECT_FALSE(seenTemp.empty());
    EXPECT_EQ(Slurp(file), old);
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"PlayerData.json"});
}

TEST(AtomicFileTest, FailureNamesThePathAndReason) {
    ScratchFolder folder;
    const auto file = folder.Path() / "missing-folder" / "PlayerData.json";
    try {
        AtomicFile::Write(file, "text");
        FAIL() << "wrote into a folder that does not exist";
    } catch (const FileError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("missing-folder"), std::string::npos) << message;
        EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
    }
}

TEST(AtomicFileTest, RecognisesOnlyItsOwnTempNames) {
    // A temporary name needs both the leading dot and the .tmp- part with its numbers; the refused
    // names each lack at least one.
    EXPECT_TRUE(AtomicFile::IsTempName(".PlayerData.json.tmp-123-0"));
    EXPECT_FALSE(AtomicFile::IsTempName("PlayerData.json"));
    EXPECT_FALSE(AtomicFile::IsTempName("PlayerData.json.tmp-123-0"));
    EXPECT_FALSE(AtomicFile::IsTempName(".hidden"));
}

// What a writer killed before its rename leaves: removed once that writer is gone.
TEST(AtomicFileTest, RemovesTheLeftoversOfWritersThatAreGone) {
    // The child leaves through _exit so that it runs none of the test program's exit handlers. It
    // must also be waited for, because an unreaped child keeps its process id and would still look
    // alive.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    // The parent process plays a writer that is still running, whose temporary file must not be
    // taken away.
    const std::string alive = std::to_string(::getppid());
    ScratchFolder folder;
    const std::vector<std::string> names{"PlayerData.json",
                                         ".PlayerData.json.tmp-" + dead + "-0",
                                         ".StaffData.json.tmp-" + dead + "-3",
                                         ".PlayerData.json.tmp-" + alive + "-1",
                                         ".prefs.json.tmp-" + dead + "-2",
                                         ".hidden"};
    for (const std::string& name : names) std::ofstream(folder.Path() / name) << "x";

    AtomicFile::RemoveLeftovers(folder.Path(), "prefs.json");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / (".prefs.json.tmp-" + dead + "-2")));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / (".PlayerData.json.tmp-" + dead + "-0")))
        << "only the named file's leftovers";

    // Without a file name the dead writer's remaining leftover goes too, while the live writer's
    // file, the plain dot file and the data file stay.
    AtomicFile::RemoveLeftovers(folder.Path());
    // The names are expected in byte order: a dot sorts before letters, and capitals before small
    // letters.
    EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{".PlayerData.json.tmp-" + alive + "-1",
                                                                ".hidden", "PlayerData.json"}));
}
