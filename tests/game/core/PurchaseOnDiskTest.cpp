// A purchase on a data folder that takes no more writes (read-only, or full) while the
// preference file beside it can still be written: the game plays on with what it bought, but
// the balance on disk is not lowered for a record that was never saved, not by the purchase
// and not by the coins written after it; a restart finds the money and not the purchase.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/player/UpgradeUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"
#include "tests/support/FileText.h"

namespace {
// The first row of the shipped upgrade table: the rider's capacity.
constexpr std::size_t kRiderCapacityRow = 0;

enum class Fault { ReadOnly, Full };

// A small filesystem of its own mounted on the data folder, so that it can be made read-only
// or filled without touching the folder beside it; root may write anywhere else. Mounting needs
// root (or the rights to mount): without them the test is skipped.
class SmallFilesystem {
  public:
    explicit SmallFilesystem(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=1m") == 0)
            mounted_ = true;
        else
            why_ = std::strerror(errno);
    }
    ~SmallFilesystem() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& WhyNot() const { return why_; }

    void Break(Fault fault) {
        if (fault == Fault::ReadOnly) {
            ASSERT_EQ(::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m"), 0)
                << std::strerror(errno);
            return;
        }
        std::ofstream filler(folder_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

  private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string why_;
};

struct Case {
    Fault fault;
    FileWriter::Mode mode;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.fault == Fault::ReadOnly ? "ReadOnly" : "Full") +
           (info.param.mode == FileWriter::Mode::Inline ? "Inline" : "Thread");
}

class PurchaseOnDiskTest : public GameFixture, public ::testing::WithParamInterface<Case> {
  protected:
    float Balance() { return Economy().CurrencyAmounts.at(CurrencyType::Money); }
    float BalanceOnDisk() const {
        return PreferenceStore(DataFolderPath().parent_path() / "data.prefs.json", {})
            .GetFloat("MoneyAmount", -1);
    }
    // Waits for the writer, then lets the game hear how it went.
    void Settle() {
        Writer().Drain();
        Step();
    }
};

}  // namespace

TEST_P(PurchaseOnDiskTest, APurchaseThatCannotBeSavedDoesNotLowerTheBalanceOnDisk) {
    SmallFilesystem data(DataFolderPath());
    if (!data.Mounted()) GTEST_SKIP() << "cannot mount a small filesystem here: " << data.WhyNot();
    if (GetParam().mode == FileWriter::Mode::Thread) WriteOnAThread();
    Preferences().SetFloat("MoneyAmount", 1000.0f);
    ASSERT_TRUE(StartGame());
    Settle();
    const std::string record = ReadSave("/PlayerData.json");
    data.Break(GetParam().fault);

    const float price = Level().GameSettings().playerCapacityUpgradePrices.at(1);
    Manager().UIManager().upgradeUI->LevelUpgrade_OnClick(kRiderCapacityRow);
    Settle();
    EXPECT_EQ(Level().PlayerData().currentStackCapacityLevel, 1) << "the session plays on with it";
    EXPECT_EQ(Balance(), 1000.0f - price);
    EXPECT_TRUE(Data().SaveProblem());
    EXPECT_EQ(BalanceOnDisk(), 1000.0f);

    Economy().EarnCurrency(CurrencyType::Money, 20.0f);
    Data().FlushAll();
    EXPECT_EQ(BalanceOnDisk(), 1020.0f) << "the coins are written, the unsaved price is not";
    EXPECT_EQ(ReadSave("/PlayerData.json"), record);

    // The next run: a fresh store on the file as this one left it.
    StopGame();
    WritePreferences(Slurp(Preferences().File()));
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Balance(), 1020.0f);
    EXPECT_EQ(Level().PlayerData().currentStackCapacityLevel, 0);
}

INSTANTIATE_TEST_SUITE_P(FaultsAndWriters, PurchaseOnDiskTest,
                         ::testing::Values(Case{Fault::ReadOnly, FileWriter::Mode::Inline},
                                           Case{Fault::ReadOnly, FileWriter::Mode::Thread},
                                           Case{Fault::Full, FileWriter::Mode::Inline},
                                           Case{Fault::Full, FileWriter::Mode::Thread}),
                         CaseName);
