#include "engine/platform/FileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/engine/platform/ScratchFolder.h"

using platform_test::ScratchFolder;
using platform_test::Slurp;

namespace {
class FileWriterTest : public ::testing::TestWithParam<FileWriter::Mode> {};

std::string ModeName(const ::testing::TestParamInfo<FileWriter::Mode>& info) {
    return info.param == FileWriter::Mode::Inline ? "Inline" : "Thread";
}
}  // namespace

// Writes of the same file in a row: the last one asked for is what the file holds, and each
// outcome comes back, in order, with the failure where there was one.
TEST_P(FileWriterTest, WritesInTheOrderAskedAndReportsEachOutcome) {
    ScratchFolder folder;
    const auto file = folder.Path() / "PlayerData.json";
    FileWriter writer(GetParam());
    std::vector<int> order;
    for (int i = 0; i < 50; ++i)
        writer.Submit(FileWriter::Store::SaveFiles, [&order, &file, i] {
            order.push_back(i);
            AtomicFile::Write(file, std::to_string(i));
        });
    writer.Submit(FileWriter::Store::Preferences,
                  [&] { AtomicFile::Write(folder.Path() / "missing" / "prefs.json", "x"); });
    writer.Drain();
    EXPECT_EQ(Slurp(file), "49");
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);

    std::vector<FileWriter::Outcome> outcomes;
    writer.TakeOutcomes(outcomes);
    ASSERT_EQ(outcomes.size(), 51u);
    EXPECT_FALSE(outcomes.front().error);
    EXPECT_EQ(outcomes.back().store, FileWriter::Store::Preferences);
    ASSERT_TRUE(outcomes.back().error);
    EXPECT_EQ(outcomes.back().error->ErrorNumber(), ENOENT);
    writer.TakeOutcomes(outcomes);
    EXPECT_TRUE(outcomes.empty()) << "each outcome is handed over once";
}

// A store writing through the writer: what it holds reaches the file by the time the store is
// gone, even when the writer never drained in between.
TEST_P(FileWriterTest, AStoreThatWritesThroughItIsWrittenWholeByItsEnd) {
    ScratchFolder folder;
    const auto file = folder.Path() / "data.prefs.json";
    {
        FileWriter writer(GetParam());
        PreferenceStore store(file, {});
        store.WriteThrough(writer);
        for (int coin = 1; coin <= 200; ++coin) store.SetFloat("MoneyAmount", static_cast<float>(coin * 5));
    }
    EXPECT_EQ(PreferenceStore(file, {}).GetFloat("MoneyAmount", 0.0f), 1000.0f);
}

INSTANTIATE_TEST_SUITE_P(BothModes, FileWriterTest,
                         ::testing::Values(FileWriter::Mode::Inline, FileWriter::Mode::Thread), ModeName);
