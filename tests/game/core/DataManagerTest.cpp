/*
 * Checks how the game's data manager reads and writes save files and preferences, and above all
 * when they reach the disk. Held-back preferences go out before a save file is written, or at the
 * end of the frame if they changed after it; inside a Purchase both wait until the purchase ends.
 * To see the disk and not the values in memory, the tests open a second store on the same
 * preference file.
 */
#include "game/core/DataManager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/FileWriter.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/LevelManager.h"
#include "tests/game/GameFixture.h"

namespace {
using DataManagerTest = GameFixture;
}  // namespace

TEST_F(DataManagerTest, PathsAreTheFolderWithTheFileNameAppended) {
    ASSERT_TRUE(StartGame());
    // The name is appended as text, slash included; joining it as a path would drop the folder.
    const std::string path = Data().CombinePath("/PlayerData.json");
    EXPECT_EQ(path, DataFolderPath().string() + "/PlayerData.json");
    EXPECT_TRUE(Data().CheckFileExists(path));
    EXPECT_FALSE(Data().CheckFileExists(Data().CombinePath("/VendorData.json")));
    Data().WriteToJson(Data().CombinePath("/VendorData.json"), "{}");
    EXPECT_EQ(Data().ReadFromJson(Data().CombinePath("/VendorData.json")), "{}");
}

TEST_F(DataManagerTest, PreferencesOfEachTypeReadBackOrGiveTheDefault) {
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Data().GetData("ServeCount", 0), 0);
    EXPECT_EQ(Data().GetData("MoneyAmount", 0.0f), 0.0f);
    Data().SetData("ServeCount", 7);
    Data().SetData("MoneyAmount", 12.5f);
    Data().SetData("Name", std::string_view("Vespa"));
    // The preference store belongs to the fixture and outlives the game, so this shows that a new
    // game finds the values in it.
    StopGame();
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Data().GetData("ServeCount", 0), 7);
    EXPECT_EQ(Data().GetData("MoneyAmount", 0.0f), 12.5f);
    EXPECT_EQ(Data().GetData("Name", std::string_view("none")), "Vespa");
}

TEST_F(DataManagerTest, HeldBackPreferencesReachTheDiskBeforeAnySaveFile) {
    // An hour of real time never passes during the test, so no held-back write falls due by itself
    // and each one seen on disk was forced.
    DelayPreferenceWrites(std::chrono::hours(1));
    ASSERT_TRUE(StartGame());
    Step();  // past the frame that saved the default records
    Data().SetData("MoneyAmount", 40.0f);
    Data().SetData("MoneyAmount", 25.0f);  // a purchase, held back: the file was just written
    Step(3);
    const auto onDisk = [&] {
        return PreferenceStore(Preferences().File(), {}).GetFloat("MoneyAmount", 0.0f);
    };
    EXPECT_NE(onDisk(), 25.0f);
    // Writing another file pushes out the balance of 25 first, so a saved record never gets ahead
    // of the money paid for it.
    Data().WriteToJson(Data().CombinePath("/VendorData.json"), "{}");
    EXPECT_EQ(onDisk(), 25.0f);
    // A purchase that saves its record first pays within the same frame.
    Data().WriteToJson(Data().CombinePath("/VendorData.json"), "{}");
    Data().SetData("MoneyAmount", 5.0f);
    EXPECT_NE(onDisk(), 5.0f);
    Step();
    EXPECT_EQ(onDisk(), 5.0f);
}

TEST_F(DataManagerTest, DeleteAllDataEmptiesTheFolderButKeepsSubFoldersAndPreferences) {
    ASSERT_TRUE(StartGame());
    Data().SetData("MoneyAmount", 3.0f);
    std::filesystem::create_directories(DataFolderPath() / "screenshots");
    Data().DeleteAllData();
    // The balance survives because the preference file lies beside the data folder, not in it.
    EXPECT_EQ(SaveFiles(), std::vector<std::string>{"screenshots"});
    EXPECT_EQ(Data().GetData("MoneyAmount", 0.0f), 3.0f);
}

TEST_F(DataManagerTest, ARecordReadFromItsFileIsSavedAgainAsNotInitialized) {
    ASSERT_TRUE(StartGame());
    // The first start creates the record and the second reads it from its file, which is the case
    // checked here.
    StopGame();
    ASSERT_TRUE(StartGame());
    Level().SaveData(Level().PlayerData());
    EXPECT_NE(ReadSave("/PlayerData.json").find("\"Initialized\": false"), std::string::npos);
}

namespace {
class DataManagerPurchaseTest : public GameFixture, public ::testing::WithParamInterface<FileWriter::Mode> {};

std::string ModeName(const ::testing::TestParamInfo<FileWriter::Mode>& info) {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    return info.param == FileWriter::Mode::Inline ? "Inline" : "Thread";
}
}  // namespace

// What a purchase writes reaches the disk when the purchase ends, the record and the balance
// together, and no journal is left behind.
TEST_P(DataManagerPurchaseTest, APurchaseReachesTheDiskWhenItEnds) {
    // Has to come before StartGame, as the helper throws once a game exists.
    if (GetParam() == FileWriter::Mode::Thread) WriteOnAThread();
    DelayPreferenceWrites(std::chrono::hours(1));
    Preferences().SetFloat("MoneyAmount", 100.0f);
    ASSERT_TRUE(StartGame());
    Step();
    // Waits for the threaded writer, so that the 100 is on disk before the purchase starts.
    Writer().Drain();
    const auto onDisk = [&] {
        return PreferenceStore(Preferences().File(), {}).GetFloat("MoneyAmount", 0.0f);
    };
    const std::string vendorFile = Data().CombinePath("/VendorData.json");
    {
        // The purchase ends when this object is destroyed at the closing brace, so the block
        // decides when the writes go out.
        const DataManager::Purchase purchase(Data());
        Data().SetData("MoneyAmount", 60.0f);
        Data().WriteToJson(vendorFile, "{\"bought\": true}");
        // Draining inside the purchase shows that its writes are being held, and not merely late
        // on the writer's thread.
        Writer().Drain();
        EXPECT_EQ(onDisk(), 100.0f);
        EXPECT_FALSE(Data().CheckFileExists(vendorFile));
    }
    Writer().Drain();
    EXPECT_EQ(onDisk(), 60.0f);
    EXPECT_EQ(Data().ReadFromJson(vendorFile), "{\"bought\": true}");
    EXPECT_FALSE(std::filesystem::exists(DataFolderPath().parent_path() / "data.journal.json"));
    EXPECT_FALSE(Data().SaveProblem());
}

INSTANTIATE_TEST_SUITE_P(BothWriters, DataManagerPurchaseTest,
                         ::testing::Values(FileWriter::Mode::Inline, FileWriter::Mode::Thread), ModeName);
