// A data folder that takes no more bytes: every save fails, the game plays on, says so once in
// the log and on the HUD, and leaves the files it had whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/economy/EconomyManager.h"
#include "game/town/Building.h"
#include "game/ui/SaveNoticeUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"

namespace {

// While it lives every write of a byte to a file fails with EFBIG, as on a full disk: the
// process's file size limit drops to 0, which binds root too, and the signal that limit raises
// is ignored, so write() reports the error instead of ending the process.
class FullDisk {
  public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit full{0, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

class FullDiskTest : public GameFixture {
  protected:
    // Every file beside and inside the data folder, hidden ones too, with its content.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(DataFolderPath().parent_path())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            files[entry.path().lexically_relative(DataFolderPath().parent_path()).string()] = text.str();
        }
        return files;
    }
    long SaveFailureLines() {
        return std::count_if(LogLines().begin(), LogLines().end(), [](const std::string& line) {
            return line.starts_with("Progress cannot be saved");
        });
    }
    const SaveNoticeUI& Notice() { return *Manager().UIManager().saveNoticeUI; }
    Building& LockedBuilding() {
        for (Building* building : Level().buildings)
            if (!building->isUnlocked) return *building;
        throw std::logic_error("no locked building in the test town");
    }
};

}  // namespace

TEST_F(FullDiskTest, SavesFailWithOneLogLineAndANoticeTheFilesStayWholeAndTheGamePlaysOn) {
    Preferences().SetFloat("MoneyAmount", 500.0f);
    ASSERT_TRUE(StartGame());
    StopGame();
    const auto before = Files();
    Building* bought = nullptr;
    {
        FullDisk full;
        ASSERT_TRUE(StartGame());
        Step();
        EXPECT_FALSE(Notice().notice->ActiveSelf()) << "reading saves needs no space";
        Economy().EarnCurrency(CurrencyType::Money, 20.0f);
        Building& building = LockedBuilding();
        bought = &building;
        building.Unlock();
        Step();
        EXPECT_TRUE(building.isUnlocked) << "the game goes on with what it holds";
        EXPECT_EQ(Economy().CurrencyAmounts.at(CurrencyType::Money), 520.0f);
        EXPECT_TRUE(Notice().notice->ActiveSelf());
        EXPECT_EQ(Notice().label->GetText(), "Progress cannot be saved: the disk is full");
        StepSeconds(5);
        Economy().EarnCurrency(CurrencyType::Money, 20.0f);
        Step();
    }
    EXPECT_EQ(SaveFailureLines(), 1) << ::testing::PrintToString(LogLines());
    EXPECT_EQ(Files(), before) << "no file changed, and no temporary file was left";

    // Space again: the notice stays until every file that failed has been written.
    Economy().EarnCurrency(CurrencyType::Money, 1.0f);
    Step();
    EXPECT_TRUE(Notice().notice->ActiveSelf()) << "the save files have not been written yet";
    Level().SaveData(Level().PlayerData());
    Step();
    EXPECT_TRUE(Notice().notice->ActiveSelf()) << "another file saving is no news for the building's";
    Level().SaveData(bought->buildingData);
    Step();
    EXPECT_FALSE(Notice().notice->ActiveSelf());
    EXPECT_EQ(Preferences().GetFloat("MoneyAmount", 0.0f), 541.0f);
}

TEST_F(FullDiskTest, AFirstStartOnAFullDiskPlaysWithDefaultsAndLeavesNoFiles) {
    {
        FullDisk full;
        ASSERT_TRUE(StartGame());
        StepSeconds(2);
        Economy().EarnCurrency(CurrencyType::Money, 5.0f);
        Step();
        EXPECT_EQ(Notice().label->GetText(), "Progress cannot be saved: the disk is full");
        EXPECT_FALSE(Level().areas.empty());
        EXPECT_TRUE(Level().PlayerData().Initialized())
            << "a fresh record, whether or not it reached the disk";
    }
    EXPECT_EQ(SaveFailureLines(), 1) << ::testing::PrintToString(LogLines());
    for (const auto& [name, text] : Files()) {
        EXPECT_FALSE(name.starts_with("data/")) << name << " was left in the data folder";
        EXPECT_TRUE(text.empty()) << name << " was written";
    }
}
