/*
 * Checks the staff level rows of the upgrade panel in games that start with one or two hired
 * couriers. A test sets the money balance, buys through a row's button or straight through
 * LevelUpgrade_OnClick, and then compares the balance, the staff record, the drawn row or the
 * couriers themselves. The staff record is the shared state: a purchase raises a level in it, and
 * some tests overwrite it with SaveData first to set up unusual hires. StartWithCouriers has to
 * succeed before the other helpers are used.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/CurrencyType.h"
#include "game/economy/EconomyManager.h"
#include "game/player/UpgradeUI.h"
#include "game/staff/CourierAI.h"
#include "game/ui/UIManager.h"
#include "tests/game/staff/StaffFixture.h"

namespace {

// Rows of the default levelUpgrades table.
constexpr std::size_t kStaffCapacityRow = 2;
constexpr std::size_t kStaffChargeSpeedRow = 3;

constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr glm::vec4 kRed{1, 0, 0, 1};

// The content's staff upgrades: capacity 2, 3, 4, 6 boxes for 120, 300 and 650; charge speed
// for 100, 260 and 560. The staff names are "Luigi", "Maria" and "Tony".
class UpgradeUIStaffTest : public StaffFixture {
  protected:
    UpgradeUI& Panel() { return *Manager().UIManager().upgradeUI; }
    float Balance() { return Economy().CurrencyAmounts.at(CurrencyType::Money); }
    // Spends the whole balance before earning, so the result is exactly the amount and not a sum
    // with money already held.
    void SetBalance(float amount) {
        Economy().ForegoCurrency(CurrencyType::Money, Balance());
        Economy().EarnCurrency(CurrencyType::Money, amount);
    }
    // A row at level n shows n + 1 marks, so a fresh row counts 1 and a row after one purchase
    // counts 2.
    static int MarksShown(const ContainerGroup& group) {
        int shown = 0;
        for (const GameObject* tick : group.ticks) shown += tick->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(UpgradeUIStaffTest, WithACourierHiredTheStaffRowsAreOpenAndPriced) {
    ASSERT_TRUE(StartWithCouriers(1));
    // Between the two first prices: 110 covers 100 but not 120, so one draw has to give a green
    // and a red label.
    SetBalance(110);
    Panel().OnShow();
    const ContainerGroup& capacity = *Panel().LevelGroup("StaffCapacityGroup");
    const ContainerGroup& chargeSpeed = *Panel().LevelGroup("StaffChargeSpeedGroup");
    EXPECT_FALSE(capacity.lockedBecauseNotHire->ActiveSelf());
    EXPECT_FALSE(chargeSpeed.lockedBecauseNotHire->ActiveSelf());
    EXPECT_EQ(capacity.ticks.size(), 4u);
    EXPECT_EQ(MarksShown(capacity), 1);
    EXPECT_EQ(capacity.upgradeText->GetText(), "120");
    EXPECT_EQ(capacity.upgradeText->Color(), kRed);
    EXPECT_EQ(chargeSpeed.upgradeText->GetText(), "100");
    EXPECT_EQ(chargeSpeed.upgradeText->Color(), kGreen);
}

TEST_F(UpgradeUIStaffTest, AStaffUpgradeSavesTheShopRecordAndAppliesFromEachCouriersNextBox) {
    ASSERT_TRUE(StartWithCouriers(2));
    ASSERT_EQ(Level().HiredCouriers().size(), 2u);
    CourierAI& first = Courier(0);
    CourierAI& second = Courier(1);
    // Bought while both are still loading: neither is full at the old capacity of 2.
    ASSERT_TRUE(StepUntil([&] { return first.BoxCount() + second.BoxCount() >= 1; }));
    // With at most one box aboard, both couriers still have to load after the purchase, so the new
    // capacity can take effect on this very trip.
    ASSERT_LT(first.BoxCount(), 2);
    ASSERT_LT(second.BoxCount(), 2);
    SetBalance(120);
    const std::string rvRecord = ReadSave("CaravanRVStaffData.json");

    Panel().OnShow();
    Panel().staffTabButton->Click();
    EXPECT_TRUE(Panel().LevelGroup("StaffCapacityGroup")->upgradeButton->Click());
    EXPECT_EQ(Level().StaffData().currentStackCapacityLevel, 1);
    EXPECT_FLOAT_EQ(Balance(), 0);
    EXPECT_NE(ReadSave("StaffData.json").find("\"currentStackCapacityLevel\": 1"), std::string::npos);
    EXPECT_EQ(ReadSave("CaravanRVStaffData.json"), rvRecord) << "the RV's record is not touched";
    EXPECT_EQ(MarksShown(*Panel().LevelGroup("StaffCapacityGroup")), 2);
    EXPECT_EQ(Panel().LevelGroup("StaffCapacityGroup")->upgradeText->GetText(), "300");

    ASSERT_TRUE(StepUntil([&] {
        return DistanceTo(first, WaitingPoint()) <= 3.0f && DistanceTo(second, WaitingPoint()) <= 3.0f;
    }));
    // Three is the capacity at level 1, so both couriers went past the 2 boxes that were their
    // limit when loading began.
    EXPECT_EQ(first.BoxCount(), 3);
    EXPECT_EQ(second.BoxCount(), 3);
}

TEST_F(UpgradeUIStaffTest, AStaffUpgradeReinitializesEveryHiredCourier) {
    ASSERT_TRUE(StartWithCouriers(2));
    ASSERT_EQ(Courier(0).StaffProperty(), Structs::StaffProperty("Luigi", true));
    ASSERT_EQ(Courier(1).StaffProperty(), Structs::StaffProperty("Maria", true));
    // Renamed in the saved record: a courier that looks its entry up again by name finds none.
    GameData::StaffData record = Level().StaffData();
    record.staffDatas =
        SharedArray<Structs::StaffProperty>({{"Gino", true}, {"Rosa", true}, {"Tony", false}});
    Level().SaveData(record, "StaffData", false);
    // Exactly the first charge-speed price, so the purchase goes through.
    SetBalance(100);

    Panel().LevelUpgrade_OnClick(kStaffChargeSpeedRow);
    EXPECT_EQ(Level().StaffData().currentChargeSpeedLevel, 1);
    // A default StaffProperty is what the failed name lookup leaves behind; a courier that was not
    // initialized again would still hold "Luigi".
    EXPECT_EQ(Courier(0).StaffProperty(), Structs::StaffProperty());
    EXPECT_EQ(Courier(1).StaffProperty(), Structs::StaffProperty());
}

TEST_F(UpgradeUIStaffTest, TooLittleMoneyForAStaffLevelPulsesAndChangesNothing) {
    ASSERT_TRUE(StartWithCouriers(1));
    // One below the cheaper first price of 100, so neither row can be paid for.
    SetBalance(99);
    const std::string saved = ReadSave("StaffData.json");
    const int pulses = haptics.PulseCount();
    Panel().LevelUpgrade_OnClick(kStaffCapacityRow);
    Panel().LevelUpgrade_OnClick(kStaffChargeSpeedRow);
    EXPECT_EQ(haptics.PulseCount(), pulses + 2);
    EXPECT_EQ(ReadSave("StaffData.json"), saved);
    EXPECT_FLOAT_EQ(Balance(), 99);
}

TEST_F(UpgradeUIStaffTest, MoreHiredThanTheSettingsHavePlacesBuysNothing) {
    ASSERT_TRUE(StartWithCouriers(1));
    GameData::StaffData record = Level().StaffData();
    // Four hired entries against the three staff names of the content.
    record.staffDatas = SharedArray<Structs::StaffProperty>(
        {{"Luigi", true}, {"Maria", true}, {"Tony", true}, {"Gino", true}});
    Level().SaveData(record, "StaffData", false);
    // Far above the first price of 120, so the refusal cannot come from a lack of money.
    SetBalance(1000);
    Panel().LevelUpgrade_OnClick(kStaffCapacityRow);
    EXPECT_EQ(Level().StaffData().currentStackCapacityLevel, 0);
    EXPECT_FLOAT_EQ(Balance(), 1000);
}

}  // namespace
