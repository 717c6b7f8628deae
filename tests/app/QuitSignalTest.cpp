// SIGTERM and SIGINT end a headless run through the game's quit path: the session is closed and
// every file the game asked for is on disk, the balance the bot ends with among them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <csignal>
#include <regex>

#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/WriteJournal.h"
#include "tests/support/FileText.h"
#include "tests/support/GameProcess.h"

namespace {

// Runs the game as a separate process, once for each pairing of signal and play mode, and judges
// it from outside by its exit code, output and files. The fixture owns a scratch folder, and the
// test polls the files there to learn when the signal may be sent. Only then does it signal and
// check what was left behind.
struct Case {
    int signal;
    bool autoplay;
};

// Names must be unique within the suite: SIGINT without autoplay gives "IntPlain", and any signal
// other than SIGTERM would also be called "Int".
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.signal == SIGTERM ? "Term" : "Int") +
           (info.param.autoplay ? "Autoplay" : "Plain");
}

class QuitSignalTest : public ::testing::TestWithParam<Case> {
  protected:
    QuitSignalTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-signal-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so the pattern must be a writable string and
        // afterwards holds the real folder name.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        scratch_ = pattern;
    }
    ~QuitSignalTest() override {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(scratch_, ignored);
    }

    DataFolder Folder() const { return DataFolder(scratch_ / "data"); }
    bool Started() const {
        const auto events = Folder().Beside(AnalyticsClient::kFileSuffix);
        return std::filesystem::exists(events) &&
               Slurp(events).find("\"session_start\"") != std::string::npos;
    }
    // A new game owns two buildings; the bot's first purchases are more of them.
    bool BoughtABuilding() const {
        int unlocked = 0;
        for (int id = 0; id < kBuildingsLooked; ++id) {
            const std::string record =
                Slurp(Folder().PathOf("BuildingDataId" + std::to_string(id) + ".json"));
            // The match is on exact text, spacing included, so a change in how the records are
            // formatted would leave the count at zero.
            if (record.find("\"isUnlocked\": true") != std::string::npos) ++unlocked;
        }
        return unlocked > 2;
    }
    static constexpr int kBuildingsLooked = 12;

    std::filesystem::path scratch_;
};

}  // namespace

TEST_P(QuitSignalTest, EndsThroughTheQuitPathWithEverythingWritten) {
    std::vector<std::string> arguments = {"--headless", "--data-dir", Folder().Root().string()};
    if (GetParam().autoplay)
        arguments.insert(arguments.end(), {"--autoplay", "--minutes", "600"});
    else
        arguments.insert(arguments.end(), {"--seconds", "36000"});
    GameProcess game(arguments, scratch_);
    ASSERT_TRUE(game.WaitUntil([&] { return Started(); }));
    if (GetParam().autoplay) {
        // Without a purchase on disk first, the amount spent could still be zero at the signal and
        // the check on it below would fail.
        ASSERT_TRUE(game.WaitUntil([&] { return BoughtABuilding(); }));
    }
    const GameProcess::Result run = game.Send(GetParam().signal);

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, ::testing::HasSubstr("EndSessionWorked"));
    EXPECT_FALSE(std::filesystem::exists(Folder().Beside(WriteJournal::kFileSuffix)));
    if (!GetParam().autoplay) return;
    std::smatch left;
    ASSERT_TRUE(std::regex_search(run.out, left, std::regex(R"(spent (\d+), left (\d+))"))) << run.out;
    EXPECT_GT(std::stod(left[1]), 0.0) << "the bot bought something before the signal";
    const PreferenceStore onDisk(Folder().Beside(PreferenceStore::kFileSuffix), {});
    // The pattern admits digits only, so the fallback of -1 can never equal the printed balance
    // and a missing key fails here.
    EXPECT_EQ(onDisk.GetFloat("MoneyAmount", -1.0f), std::stof(left[2]));
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest,
                         ::testing::Values(Case{SIGTERM, true}, Case{SIGINT, true}, Case{SIGTERM, false},
                                           Case{SIGINT, false}),
                         CaseName);
