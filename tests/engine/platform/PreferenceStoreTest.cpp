/*
 * Checks that preferences survive being written and reopened, and that an unusable file is set
 * aside instead of being lost. Most tests write through one store and read through another opened
 * on the same path, since the first store's own values would not show what reached the disk. A set
 * normally writes the file at once; a write delay or an open group holds changes back, and the
 * tests for those compare the value in memory with the one on disk. Log lines are collected as
 * well, because moving a file aside must be reported exactly once and ordinary use must stay
 * silent.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/platform/DataFolder.h"
#include "tests/engine/platform/ScratchFolder.h"
#include "tests/support/NotAFile.h"

using platform_test::NamesIn;
using platform_test::Put;
using platform_test::ScratchFolder;
using platform_test::Slurp;

namespace {
// Every store from Open shares one path and one log, so an empty logLines speaks for all the
// stores a test has opened. The callback refers to the fixture, which outlives the stores local to
// a test body.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return scratch.Path() / "pizza-rider.prefs.json"; }
    // Reads the file afresh on each call, so a second Open while another store is alive shows what
    // is on disk at that moment.
    PreferenceStore Open() {
        return PreferenceStore(File(), [this](std::string_view line) { logLines.emplace_back(line); });
    }

    ScratchFolder scratch;
    std::vector<std::string> logLines;
};
}  // namespace

TEST_F(PreferenceStoreTest, AbsentKeysReadAsTheirDefaultAndWriteNothing) {
    // Asking for a default must neither store it nor create the file.
    const PreferenceStore store = Open();
    EXPECT_FALSE(store.HasKey("MoneyAmount"));
    EXPECT_EQ(store.GetFloat("MoneyAmount", 0.0f), 0.0f);
    EXPECT_EQ(store.GetInt("ServeCount", 7), 7);
    EXPECT_EQ(store.GetString("Name", "none"), "none");
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PreferenceStoreTest, FloatsSurviveReopeningBitForBit) {
    // The list holds the edges of the range, a subnormal, both infinities, for which JSON has no
    // number, and 16777217, which a float rounds to 16777216.
    const float values[] = {0.1f,
                            1e-38f,
                            3.4e38f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            -0.0f,
                            12345.678f,
                            16777217.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    {
        PreferenceStore store = Open();
        for (std::size_t i = 0; i < std::size(values); ++i)
            store.SetFloat("f" + std::to_string(i), values[i]);
        // NaN stands apart because only its being NaN is checked, not its bits.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    const PreferenceStore reopened = Open();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // 42 is not among the values, so a lost key cannot pass by way of the default. Comparing
        // bits also tells -0.0 from 0.0, which == does not.
        const float back = reopened.GetFloat("f" + std::to_string(i), 42.0f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(values[i])) << values[i];
    }
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan", 0.0f)));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PreferenceStoreTest, IntsAndStringsSurviveReopening) {
    {
        PreferenceStore store = Open();
        store.SetInt("ServeCount", 3);
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetString("empty", "");
        store.SetString("text", "Grüße, \"pizza\"\nline two");
        store.SetInt("ServeCount", 4);  // the last write wins
    }
    const PreferenceStore reopened = Open();
    EXPECT_EQ(reopened.GetInt("ServeCount", 0), 4);
    EXPECT_EQ(reopened.GetInt("min", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.GetInt("max", 0), std::numeric_limits<std::int32_t>::max());
    // A stored empty string is not an absent key: HasKey is true and the default is not used.
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString("empty", "default"), "");
    EXPECT_EQ(reopened.GetString("text", ""), "Grüße, \"pizza\"\nline two");
}

TEST_F(PreferenceStoreTest, EverySetReachesTheFileAtOnce) {
    PreferenceStore store = Open();
    store.SetFloat("MoneyAmount", 12.5f);
    store.SetInt("ServeCount", 3);
    // A second reader sees it while the first store is still open: nothing waits for a flush.
    EXPECT_EQ(Open().GetFloat("MoneyAmount", 0.0f), 12.5f);
    // The whole text is compared, so the layout is fixed too: all three sections are there even
    // when empty, and the file ends in a newline.
    EXPECT_EQ(
        Slurp(File()),
        "{\n  \"floats\": {\n    \"MoneyAmount\": 12.5\n  },\n  \"ints\": {\n    \"ServeCount\": 3\n  },\n"
        "  \"strings\": {}\n}\n");
}

TEST_F(PreferenceStoreTest, WithAWriteDelayABurstOfSetsWaitsForFlushOrTheStoresEnd) {
    const auto onDisk = [&] { return PreferenceStore(File(), {}).GetInt("ServeCount", 0); };
    {
        // An hour cannot pass during the test, so after the first write only Flush or the
        // destructor can bring a value to the file.
        PreferenceStore store(File(), {}, AtomicFile::Durability::SurvivesCrash, std::chrono::hours(1));
        store.SetInt("ServeCount", 1);  // nothing written yet: at once
        EXPECT_EQ(onDisk(), 1);
        store.SetInt("ServeCount", 2);
        // The hour is not up, so this writes nothing: memory holds 2 and the file still holds 1.
        store.WriteIfDue();
        EXPECT_EQ(store.GetInt("ServeCount", 0), 2);
        EXPECT_EQ(onDisk(), 1);
        EXPECT_TRUE(store.HasUnwrittenValues());
        store.Flush();
        EXPECT_EQ(onDisk(), 2);
        EXPECT_FALSE(store.HasUnwrittenValues());
        // Left unflushed on purpose; the closing brace destroys the store, and that has to write
        // the 3.
        store.SetInt("ServeCount", 3);
    }
    EXPECT_EQ(onDisk(), 3);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PreferenceStoreTest, AWholeNumberWrittenWithAFractionReadsAsTheInt) {
    // The temporary stream closes at the end of this statement, so the text is complete before
    // Open reads it. The fractions are all zero, which sets these values apart from 1.5, for which
    // a file counts as broken.
    std::ofstream(File()) << R"({"ints": {"ServeCount": 4.0, "SoundOn": -0.0, "Big": 2147483647.0}})";
    const PreferenceStore store = Open();
    EXPECT_EQ(store.GetInt("ServeCount", -1), 4);
    EXPECT_EQ(store.GetInt("SoundOn", -1), 0);
    EXPECT_EQ(store.GetInt("Big", -1), 2147483647);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneTypeAtATime) {
    PreferenceStore store = Open();
    store.SetInt("key", 5);
    // A value of another type is not converted: the int 5 read as a float gives the default -1.
    EXPECT_EQ(store.GetFloat("key", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("key", "none"), "none");
    // This replaces the int instead of standing next to it. A file with the same key in two
    // sections would be taken for broken on the next open.
    store.SetFloat("key", 2.5f);
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(Open().GetFloat("key", 0.0f), 2.5f);
}

TEST_F(PreferenceStoreTest, ABrokenFileIsMovedAsideNotOverwritten) {
    // Each text fails for a reason of its own: cut off or empty, the wrong shape, the wrong type,
    // or out of range. 4294967296 is 2^32, which would wrap to 0 in 32 bits; 1e39 fits a double
    // but no float, and 1e400 fits neither. The last two are nesting 100,000 deep and a string of
    // 2 MiB.
    const std::string broken[] = {
        "",
        "{ \"floats\": { \"MoneyAmount\": 12.5 ",
        "[1, 2]",
        R"({"ints": []})",
        R"({"ints": {"ServeCount": 1.5}})",
        R"({"ints": {"ServeCount": 4294967296}})",
        R"({"floats": {"MoneyAmount": "lots"}})",
        R"({"floats": {"MoneyAmount": 1e39}})",
        R"({"strings": {"Name": 3}})",
        R"({"ints": {"key": 1}, "floats": {"key": 1.0}})",
        R"({"floats": {"MoneyAmount": 1e400}})",
        R"({"strings": {"Name": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}}",
        R"({"strings": {"Name": ")" + std::string(std::size_t{2} << 20, 'x') + "\"}}",
    };
    for (const std::string& text : broken) {
        // Each text gets a folder of its own, so the counts of names below cover this round alone.
        ScratchFolder folder;
        const auto file = folder.Path() / "pizza-rider.prefs.json";
        Put(file, text);
        std::vector<std::string> lines;
        PreferenceStore store(file, [&](std::string_view line) { lines.emplace_back(line); });

        const std::string shown = text.substr(0, 80);
        // Nothing is salvaged: the text cut off after 12.5 does not yield that 12.5.
        EXPECT_FALSE(store.HasKey("MoneyAmount")) << shown;
        ASSERT_EQ(lines.size(), 1u) << shown;
        EXPECT_LT(lines[0].size(), 600u) << "the reason is shown short";
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        const auto names = NamesIn(folder.Path());
        ASSERT_EQ(names.size(), 1u) << shown;
        EXPECT_TRUE(names[0].starts_with("pizza-rider.prefs.json.broken-")) << names[0];
        EXPECT_NE(lines[0].find(names[0]), std::string::npos) << lines[0];
        // The file is kept byte for byte, and the log line names both the old path and the new
        // name so that it can be found again.
        EXPECT_EQ(Slurp(folder.Path() / names[0]), text);

        store.SetFloat("MoneyAmount", 1.0f);  // a fresh file; the broken one stays
        EXPECT_EQ(NamesIn(folder.Path()).size(), 2u);
        EXPECT_EQ(Slurp(folder.Path() / names[0]), text);
    }
}

// Something that is not a file where the file should be: it is moved aside like a broken file,
// without blocking on a pipe or reading a device that never ends.
TEST_F(PreferenceStoreTest, SomethingNotAFileInPlaceOfTheFileIsMovedAside) {
    for (const NotAFileKind& thing : kNotAFileKinds) {
        SCOPED_TRACE(thing.words);
        // The scratch folder serves every round; leftovers from the one before would upset the
        // count of two names and the index below.
        for (const std::string& name : NamesIn(scratch.Path()))
            std::filesystem::remove_all(scratch.Path() / name);
        logLines.clear();
        MakeNotAFile(File(), thing.kind);
        PreferenceStore store = Open();
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(File().string()), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(std::string(thing.words) + ", not a regular file"), std::string::npos)
            << logLines[0];
        store.SetInt("ServeCount", 2);
        EXPECT_EQ(Open().GetInt("ServeCount", 0), 2);
        const auto names = NamesIn(scratch.Path());
        ASSERT_EQ(names.size(), 2u);
        // Index 1 relies on the listing being in name order, where the plain name comes before the
        // longer one that starts with it.
        EXPECT_TRUE(names[1].starts_with("pizza-rider.prefs.json.broken-")) << names[1];
        // A folder is moved with its contents, so its inner directory must still be there.
        if (thing.kind == NotAFile::Folder) {
            EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / names[1] / "inside")) << names[1];
        }
    }
}

TEST_F(PreferenceStoreTest, ResetMovesTheFileAsideAndStartsEmpty) {
    PreferenceStore store = Open();
    store.SetFloat("MoneyAmount", -5.0f);
    store.Reset("\"MoneyAmount\" is negative");
    EXPECT_FALSE(store.HasKey("MoneyAmount"));
    ASSERT_EQ(logLines.size(), 1u);
    // The reason given to Reset appears in the log line in parentheses.
    EXPECT_NE(logLines[0].find("(\"MoneyAmount\" is negative)"), std::string::npos) << logLines[0];
    // Reset writes no empty file in its place; the next set creates one, which makes two names in
    // the end.
    EXPECT_FALSE(std::filesystem::exists(File()));
    store.SetFloat("MoneyAmount", 1.0f);
    EXPECT_EQ(Open().GetFloat("MoneyAmount", 0.0f), 1.0f);
    EXPECT_EQ(NamesIn(scratch.Path()).size(), 2u);
}

TEST_F(PreferenceStoreTest, LivesBesideTheDataFolder) {
    DataFolder folder(scratch.Path() / "pizza-rider");
    // The store's path is the folder's own path with a suffix, which puts it next to the folder
    // and keeps it out of List.
    PreferenceStore store = PreferenceStore::BesideDataFolder(folder, {});
    store.SetFloat("MoneyAmount", 3.0f);
    EXPECT_EQ(store.File(), File());
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_TRUE(folder.List().empty());
}

// The folder is made by the first write, and made again by the next one should it vanish.
TEST_F(PreferenceStoreTest, AWriteMakesTheFolderItsFileLivesIn) {
    const auto folder = scratch.Path() / "config" / "pizza-rider";
    PreferenceStore store(folder / "pizza-rider.prefs.json", {});
    store.SetInt("ServeCount", 1);
    // Both levels vanish, so the next write has to create "config" as well as "pizza-rider".
    std::filesystem::remove_all(scratch.Path() / "config");
    store.SetInt("ServeCount", 2);
    EXPECT_EQ(PreferenceStore(folder / "pizza-rider.prefs.json", {}).GetInt("ServeCount", 0), 2);
    // The single name also shows that no temporary file stays behind.
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"pizza-rider.prefs.json"});
}

// A purchase's change of the balance reaches the file only with the purchase's own write
// (GroupText); until it is settled, and for good when it could not be saved, every other write
// leaves it out and keeps what else changed.
TEST_F(PreferenceStoreTest, AGroupsChangesReachTheFileOnlyWithTheGroupOrOnceSaved) {
    PreferenceStore store = Open();
    const auto onDisk = [&] { return PreferenceStore(File(), {}).GetFloat("MoneyAmount", -1.0f); };
    store.SetFloat("MoneyAmount", 100.0f);
    // Sets between OpenGroup and CloseGroup belong to the group. Here it holds the step from 100
    // to 70, that is -30.
    const PreferenceStore::GroupId unsaved = store.OpenGroup();
    store.SetFloat("MoneyAmount", 70.0f);  // pays 30
    store.CloseGroup();
    EXPECT_EQ(onDisk(), 100.0f);
    store.SetFloat("MoneyAmount", 75.0f);  // a coin of 5
    // What is held back is the difference, not an old value: memory has 75, and leaving out the
    // -30 gives 75 + 30 = 105.
    EXPECT_EQ(onDisk(), 105.0f);
    // GroupText is the full file text with this group's change included, so writing it puts 75 on
    // disk.
    Put(File(), store.GroupText(unsaved));
    EXPECT_EQ(onDisk(), 75.0f) << "the group's own write has it";
    // Settled as not saved, the -30 stays out of every later write: 80 in memory becomes 80 + 30 =
    // 110 on disk, although the group's own text was on disk in between.
    store.Settle(unsaved, false);
    store.SetFloat("MoneyAmount", 80.0f);
    EXPECT_EQ(onDisk(), 110.0f) << "a purchase that was not saved is not paid on disk";

    const PreferenceStore::GroupId saved = store.OpenGroup();
    store.SetFloat("MoneyAmount", 60.0f);  // pays 20
    store.CloseGroup();
    store.Settle(saved, true);
    store.SetInt("ServeCount", 2);
    // The saved group's -20 now counts and the unsaved -30 still does not, so 60 in memory is 60 +
    // 30 = 90 on disk.
    EXPECT_EQ(onDisk(), 90.0f);
    EXPECT_EQ(store.GetFloat("MoneyAmount", -1.0f), 60.0f) << "the game holds what it spent";
}
