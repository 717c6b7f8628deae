/*
 * Runs a journaled write of two files through simulated crashes, a blocked target, damaged
 * journals and an outside path, then checks what is left on disk. The fixture seeds a scratch
 * folder with old contents, and each call of Journal() builds a new object, so the one that
 * recovers is never the one that wrote. The crash test counts the steps of a clean write, then
 * repeats the write once per step with a hook that throws there.
 */
#include "engine/platform/WriteJournal.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/platform/ScratchFolder.h"

using platform_test::NamesIn;
using platform_test::Put;
using platform_test::ScratchFolder;
using platform_test::Slurp;

namespace {
// Must leave Write uncaught: if Write turned it into an error in its Result, EXPECT_THROW would
// fail.
struct Crash : std::runtime_error {
    Crash() : std::runtime_error("the process ends here") {}
};

// A record inside the data folder and the preference file beside it, as a purchase writes them.
class WriteJournalTest : public ::testing::Test {
  protected:
    WriteJournalTest() {
        std::filesystem::create_directories(scratch.Path() / "data");
        Put(Record(), "old record");
        Put(Preferences(), "old balance");
    }
    std::filesystem::path Record() const { return scratch.Path() / "data" / "PlayerData.json"; }
    std::filesystem::path Preferences() const { return scratch.Path() / "data.prefs.json"; }
    // The journal sits beside the data folder, so both targets lie inside the journal's own
    // folder, as Write demands.
    WriteJournal Journal() const { return WriteJournal(scratch.Path() / "data.journal.json"); }
    // The order matters: the record comes first, so when it cannot be replaced the preferences
    // must still be untouched.
    std::vector<WriteJournal::File> Purchase() const {
        return {{Record(), "new record"},
                {Preferences(), "new balance", AtomicFile::Durability::SurvivesCrash}};
    }
    std::pair<std::string, std::string> OnDisk() const { return {Slurp(Record()), Slurp(Preferences())}; }

    ScratchFolder scratch;
};

const std::pair<std::string, std::string> kOld{"old record", "old balance"};
const std::pair<std::string, std::string> kNew{"new record", "new balance"};
}  // namespace

// A crash at every step of the write, then a start: both files old, or both new once the
// journal was in place.
TEST_F(WriteJournalTest, ACrashAtAnyStepLeavesBothFilesOldOrBothNewAfterRecovery) {
    int steps = 0;
    ASSERT_FALSE(
        Journal().Write(Purchase(), [&](AtomicFile::Step, const std::filesystem::path&) { ++steps; }).error);
    // The journal's and the record's flushes and renames, the preferences' rename, the removal.
    ASSERT_EQ(steps, 6 + 6 + 2 + 2);
    for (int crashAt = 1; crashAt <= steps; ++crashAt) {
        SCOPED_TRACE("crash at step " + std::to_string(crashAt));
        // The round before may have left the new contents, so both files go back to old.
        Put(Record(), kOld.first);
        Put(Preferences(), kOld.second);
        int step = 0;
        bool journalInPlace = false;
        EXPECT_THROW(Journal().Write(Purchase(),
                                     [&](AtomicFile::Step at, const std::filesystem::path& file) {
                                         // Set before the throw below, so a crash at this very
                                         // step already counts as new. The path is compared
                                         // because other files' renames reach the hook too.
                                         if (file == Journal().Path() && at == AtomicFile::Step::AfterRename)
                                             journalInPlace = true;
                                         if (++step == crashAt) throw Crash();
                                     }),
                     Crash);
        Journal().Recover();
        // From the journal's rename on, recovery must finish the whole purchase, even if the crash
        // fell between replacing the record and the preferences.
        EXPECT_EQ(OnDisk(), journalInPlace ? kNew : kOld);
        EXPECT_FALSE(std::filesystem::exists(Journal().Path()));
    }
}

TEST_F(WriteJournalTest, AFileThatCannotBeReplacedFirstChangesNothingAndLeavesNoJournal) {
    std::filesystem::remove(Record());
    std::filesystem::create_directory(Record());  // a folder where the record should be
    const WriteJournal::Result result = Journal().Write(Purchase());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.placed, 0u);
    EXPECT_EQ(Slurp(Preferences()), "old balance");
    // An exact listing, so a leftover temporary file here would fail it too.
    EXPECT_EQ(NamesIn(scratch.Path()), (std::vector<std::string>{"data", "data.prefs.json"}));
    EXPECT_EQ(Journal().Recover(), std::nullopt);
}

// A journal the game did not write whole or that names files outside its folder is set aside
// and nothing is written.
TEST_F(WriteJournalTest, AnUnusableJournalIsMovedAsideAndWritesNothing) {
    // In turn: a parse failure, a wrong top-level type, an entry without text, a climb out of the
    // folder, an absolute path, and a needless "." in the path of a real target.
    const std::string journals[] = {
        "not json",
        "[]",
        R"({"files": [{"name": "data/PlayerData.json"}]})",
        R"({"files": [{"name": "../outside.json", "text": "x"}]})",
        R"({"files": [{"name": "/etc/outside.json", "text": "x"}]})",
        R"({"files": [{"name": "data/./PlayerData.json", "text": "x"}]})",
    };
    for (const std::string& journal : journals) {
        SCOPED_TRACE(journal);
        Put(Journal().Path(), journal);
        const std::optional<std::string> said = Journal().Recover();
        ASSERT_TRUE(said);
        EXPECT_NE(said->find("could not be used"), std::string::npos) << *said;
        EXPECT_FALSE(std::filesystem::exists(Journal().Path()));
        EXPECT_EQ(OnDisk(), kOld);
        EXPECT_FALSE(std::filesystem::exists(scratch.Path().parent_path() / "outside.json"));
        // The copy set aside is deleted so that each round starts with the same folder contents.
        for (const std::string& name : NamesIn(scratch.Path()))
            if (name.starts_with("data.journal.json.broken")) std::filesystem::remove(scratch.Path() / name);
    }
}

TEST_F(WriteJournalTest, OnlyFilesInsideItsFolderCanBeJournaled) {
    const WriteJournal::Result result =
        Journal().Write({{scratch.Path().parent_path() / "elsewhere.json", "x"}});
    ASSERT_TRUE(result.error);
    EXPECT_NE(std::string(result.error->what()).find("not inside"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Journal().Path()));
}
