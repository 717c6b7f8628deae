// A folder, a pipe, a socket or a device where a save file or a content file should be: a save
// is set aside like a broken file and replaced by its default, content is refused naming the
// path and what is there. Nothing blocks on a pipe or reads a device that never ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/json/Json.h"
#include "tests/game/GameFixture.h"
#include "tests/support/FileText.h"
#include "tests/support/NotAFile.h"

namespace {

using ::testing::HasSubstr;

class NotAFileTest : public GameFixture {};

TEST_F(NotAFileTest, ASaveFileThatIsNotAFileIsSetAsideAndReplaced) {
    for (const char* file : {"/PlayerData.json", "/StaffData.json", "/AreaDataId0.json"}) {
        for (const NotAFileKind& thing : kNotAFileKinds) {
            SCOPED_TRACE(std::string(file) + " as " + thing.words);
            StopGame();
            std::filesystem::remove_all(DataFolderPath());
            MakeNotAFile(DataFolderPath() / std::filesystem::path(file).relative_path(), thing.kind);
            ASSERT_TRUE(StartGame());

            const std::string name = std::filesystem::path(file).filename().string();
            std::vector<std::string> asides;
            for (const std::string& saved : SaveFiles())
                if (saved.starts_with(name + ".broken-")) asides.push_back(saved);
            ASSERT_EQ(asides.size(), 1u) << ::testing::PrintToString(SaveFiles());
            const std::string logged = ::testing::PrintToString(LogLines());
            EXPECT_THAT(logged, HasSubstr(std::string(thing.words) + ", not a regular file"));
            EXPECT_THAT(logged, HasSubstr(asides[0]));
            EXPECT_TRUE(std::filesystem::is_regular_file(DataFolderPath() / name))
                << "a default took its place";
            EXPECT_NO_THROW(JsonValue::parse(ReadSave(file)));
            if (thing.kind == NotAFile::Folder) {
                EXPECT_TRUE(std::filesystem::is_directory(DataFolderPath() / asides[0] / "inside"));
            }
        }
    }
}

TEST_F(NotAFileTest, AContentFileThatIsNotAFileIsRefusedNamingThePathAndWhatItIs) {
    const std::filesystem::path content = DataFolderPath().parent_path() / "content";
    const std::string settings = Slurp(std::filesystem::path(PIZZA_RIDER_CONTENT_DIR) / "settings.json");
    const std::string town =
        Slurp(std::filesystem::path(PIZZA_RIDER_SOURCE_DIR) / "tests/game/TestTown.json");
    options.contentFolder = content;
    options.townFile = content / "town.json";
    for (const char* file : {"settings.json", "town.json"}) {
        for (const NotAFileKind& thing : kNotAFileKinds) {
            SCOPED_TRACE(std::string(file) + " as " + thing.words);
            std::filesystem::remove_all(content);
            std::filesystem::create_directories(content);
            std::ofstream(content / "settings.json") << settings;
            std::ofstream(content / "town.json") << town;
            std::filesystem::remove(content / file);
            MakeNotAFile(content / file, thing.kind);

            const std::vector<JsonFault> faults = CreateGame();
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0].message,
                      (content / file).string() + ": cannot read: " + thing.words + ", not a regular file");
        }
    }
    // Larger than any town could be: refused by its size, before it is read.
    std::filesystem::remove(content / "town.json");
    std::ofstream(content / "town.json") << town;
    std::filesystem::resize_file(content / "town.json", std::uintmax_t{200} << 20);
    const std::vector<JsonFault> faults = CreateGame();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults[0].message, HasSubstr("larger than the 4194304 bytes"));
}

}  // namespace
