/*
 * Checks where a data folder is placed, which file names it accepts and what it leaves on disk.
 * The placement cases run Resolve against a faked environment, so the variables of the machine
 * running them play no part. Tests that touch files work in a ScratchFolder and set what
 * DataFolder reports against what plain filesystem calls find there. The final test calls
 * BrokenFile directly, because it has to choose the moment that goes into the new name.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "engine/platform/BrokenFile.h"
#include "engine/platform/FileError.h"
#include "tests/engine/platform/ScratchFolder.h"

using platform_test::NamesIn;
using platform_test::Put;
using platform_test::ScratchFolder;
using platform_test::Slurp;

namespace {
// Any app: the folder follows its names, never the engine's.
constexpr AppIdentity kApp{"Snail Mail", "snail-mail", "SNAIL_MAIL_DATA_DIR"};

// The returned function owns the map, so it stays usable after the argument is gone. A missing
// name gives nullopt while a name set to "" gives an empty string; the case about empty values
// needs the two kept apart.
DataFolder::Environment FakeEnvironment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
}
}  // namespace

TEST(DataFolderTest, ResolvesCommandLineThenEnvironmentThenXdgThenHome) {
    struct Case {
        const char* what;
        std::optional<std::filesystem::path> cli;
        std::map<std::string, std::string> environment;
        std::filesystem::path expected;
    };
    // With all three variables set, a case that uses this map shows that its source beats every
    // source after it.
    const std::map<std::string, std::string> all = {
        {"SNAIL_MAIL_DATA_DIR", "/env/saves"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/rider"}};
    // The command line and the app's own variable name the whole folder, so nothing is added to
    // them. XDG_DATA_HOME and HOME name a shared place, so "snail-mail" is appended: "/xdg"
    // becomes "/xdg/snail-mail".
    const Case cases[] = {
        {"command line wins", "/cli/saves", all, "/cli/saves"},
        {"then the variable", std::nullopt, all, "/env/saves"},
        {"then XDG", std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/rider"}}, "/xdg/snail-mail"},
        {"then home", std::nullopt, {{"HOME", "/home/rider"}}, "/home/rider/.local/share/snail-mail"},
        {"empty values count as unset",
         std::filesystem::path(),
         {{"SNAIL_MAIL_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/rider"}},
         "/home/rider/.local/share/snail-mail"},
        {"a relative XDG_DATA_HOME is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/rider"}},
         "/home/rider/.local/share/snail-mail"},
        {"trailing separators and dots go", "/cli/./saves/", all, "/cli/saves"},
        {"relative paths become absolute", "saves", all, std::filesystem::current_path() / "saves"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolder::Resolve(c.cli, kApp, FakeEnvironment(c.environment)), c.expected) << c.what;
}

TEST(DataFolderTest, PreferencesAndEventsGoBesideTheFolderNotInside) {
    // The trailing slash has to go before Beside appends its suffix. Kept, it would give
    // "pizza-rider/.prefs.json", a file inside the folder.
    const DataFolder folder("/home/rider/.local/share/pizza-rider/");
    EXPECT_EQ(folder.Root(), "/home/rider/.local/share/pizza-rider");
    EXPECT_EQ(folder.Beside(".prefs.json"), "/home/rider/.local/share/pizza-rider.prefs.json");
    // These paths have no last name to which a suffix could be added, and the constructor already
    // refuses them.
    EXPECT_THROW(DataFolder("/"), FileError);
    EXPECT_THROW(DataFolder(""), FileError);
}

TEST(DataFolderTest, IsCreatedOnFirstWriteAndReadsBackWithOrWithoutSlash) {
    ScratchFolder scratch;
    // Neither "deep" nor "pizza-rider" exists yet. Constructing, listing and asking must leave it
    // so, and a folder that is not there counts as empty instead of as an error.
    DataFolder folder(scratch.Path() / "deep" / "pizza-rider");
    EXPECT_FALSE(std::filesystem::exists(folder.Root()));
    EXPECT_TRUE(folder.List().empty());
    EXPECT_FALSE(folder.Exists("/PlayerData.json"));

    folder.WriteAllText("/PlayerData.json", "{\n  \"Initialized\": true\n}");
    // One leading slash is dropped, so both spellings mean the same file.
    EXPECT_TRUE(folder.Exists("/PlayerData.json"));
    EXPECT_TRUE(folder.Exists("PlayerData.json"));
    EXPECT_EQ(folder.ReadAllText("PlayerData.json"), "{\n  \"Initialized\": true\n}");
    EXPECT_EQ(Slurp(folder.Root() / "PlayerData.json"), "{\n  \"Initialized\": true\n}");
    EXPECT_EQ(folder.PathOf("/PlayerData.json"), folder.Root() / "PlayerData.json");
}

TEST(DataFolderTest, ListsOnlyItsOwnFilesSortedAndDeletesThem) {
    ScratchFolder scratch;
    DataFolder folder(scratch.Path());
    for (const char* name : {"/StaffData.json", "/AreaDataId3.json", "/BuildingDataId12.json"})
        folder.WriteAllText(name, "{}");
    // Neither a directory nor the leftover of an interrupted write may show up in List.
    std::filesystem::create_directory(scratch.Path() / "subfolder");
    Put(scratch.Path() / ".StaffData.json.tmp-99-0", "left by a crash");

    EXPECT_EQ(folder.List(),
              (std::vector<std::string>{"AreaDataId3.json", "BuildingDataId12.json", "StaffData.json"}));
    for (const std::string& name : folder.List()) folder.Delete(name);
    EXPECT_TRUE(folder.List().empty());
    EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / "subfolder"));
    // Deleting a file that is already gone is an error, not a silent success.
    EXPECT_THROW(folder.Delete("/StaffData.json"), FileError);
}

TEST(DataFolderTest, RefusesNamesThatEscapeTheFolder) {
    ScratchFolder scratch;
    // The folder is one level below the scratch root, so "../outside.json" would reach a real file
    // if it were let through.
    DataFolder folder(scratch.Path() / "saves");
    Put(scratch.Path() / "outside.json", "keep");
    // Only one leading slash is forgiven: dropping it from "//outside.json" leaves an absolute
    // path, and joining that to the folder would replace the folder. The explicit length 3 keeps
    // the NUL, at which a plain literal would end as "a".
    const std::string names[] = {"",
                                 "/",
                                 ".",
                                 "..",
                                 "/..",
                                 "../outside.json",
                                 "/../outside.json",
                                 "a/b.json",
                                 "//outside.json",
                                 "a\\b.json",
                                 std::string("a\0b", 3)};
    for (const std::string& name : names) {
        // Even the question whether such a file exists throws; false would look like an ordinary
        // missing file.
        EXPECT_THROW(folder.Exists(name), FileError) << name;
        EXPECT_THROW(folder.ReadAllText(name), FileError) << name;
        EXPECT_THROW(folder.WriteAllText(name, "escaped"), FileError) << name;
        EXPECT_THROW(folder.Delete(name), FileError) << name;
        EXPECT_THROW(folder.MoveAside(name, "broken"), FileError) << name;
    }
    EXPECT_EQ(Slurp(scratch.Path() / "outside.json"), "keep");
    // "saves" is absent from the listing too, so a refused write must fail before it creates the
    // folder.
    EXPECT_EQ(NamesIn(scratch.Path()), std::vector<std::string>{"outside.json"});
}

TEST(DataFolderTest, ReadingAMissingFileNamesPathAndReason) {
    ScratchFolder scratch;
    const DataFolder folder(scratch.Path());
    // The message has to be looked at, so the exception is caught by hand, and FAIL covers the
    // path on which nothing is thrown.
    try {
        folder.ReadAllText("/VendorData.json");
        FAIL() << "read a file that is not there";
    } catch (const FileError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find((scratch.Path() / "VendorData.json").string()), std::string::npos) << message;
        EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
    }
}

TEST(DataFolderTest, MovesABrokenFileAsideUnderANameThatSaysWhatAndWhen) {
    ScratchFolder scratch;
    DataFolder folder(scratch.Path());
    folder.WriteAllText("/PlayerData.json", "{ not json");
    const std::string aside = folder.MoveAside("/PlayerData.json", "broken");
    // regex_match must cover the whole string, so a counter after the time would fail here. What
    // comes back is a bare name, which ReadAllText takes as it is.
    EXPECT_TRUE(std::regex_match(aside, std::regex(R"(PlayerData\.json\.broken-\d{8}-\d{6})"))) << aside;
    EXPECT_FALSE(folder.Exists("/PlayerData.json"));
    EXPECT_EQ(folder.ReadAllText(aside), "{ not json");
    EXPECT_THROW(folder.MoveAside("/PlayerData.json", "broken"), FileError);
}

TEST(DataFolderTest, MovingAsideTwiceInOneSecondKeepsBoth) {
    ScratchFolder scratch;
    const auto file = scratch.Path() / "PlayerData.json";
    // Both moves get the same moment, so their names collide every time and not just when the
    // clock happens to allow it.
    const auto when = std::chrono::system_clock::now();
    Put(file, "first");
    const auto first = BrokenFile::MoveAside(file, "broken", when);
    Put(file, "second");
    const auto second = BrokenFile::MoveAside(file, "broken", when);
    // The second name gets "-2" because a plain rename onto the first would replace it on POSIX
    // systems.
    EXPECT_EQ(second.filename().string(), first.filename().string() + "-2");
    EXPECT_EQ(Slurp(first), "first");
    EXPECT_EQ(Slurp(second), "second");
}
