/*
 * Checks the money ledger against two mirrors of its balance: the stored preference, which has to
 * follow at once, and the label, which is written by a roll over the next frames. Tests therefore
 * read the preference straight after a call and step frames before they read the label. Restarts
 * show that the stored amount alone carries the balance over.
 */
#include "game/economy/EconomyManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/ui/EconomyUI.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class LedgerTest : public EconomyFixture {};

TEST_F(LedgerTest, AFreshInstallStartsAtZeroAndShowsItAfterTheFirstFrame) {
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Balance(), 0.0f);
    EXPECT_EQ(Label(), "") << "the label is written by the roll, in the frames after start-up";
    Step();
    EXPECT_EQ(Label(), "0");
}

TEST_F(LedgerTest, LoadsTheSavedBalanceAndShowsIt) {
    StartWithBalance(1250.0f);
    EXPECT_EQ(Balance(), 1250.0f);
    Step();
    // 1250 / 1000 is 1.25, and the label shows 1.2, not 1.3.
    EXPECT_EQ(Label(), "1.2K");
}

TEST_F(LedgerTest, AnEarningIsSavedAtOnceAndRolledOnTheLabel) {
    StartWithBalance(10.0f);
    Economy().EarnCurrency(CurrencyType::Money, 5.0f);
    EXPECT_EQ(Balance(), 15.0f);
    EXPECT_EQ(SavedBalance(), 15.0f) << "before any frame";
    // Long enough for the roll to end; earlier the label may still show an amount between 10 and
    // 15.
    StepSeconds(1.1f);
    EXPECT_EQ(Label(), "15");
}

TEST_F(LedgerTest, ChecksAllowAPriceEqualToTheBalance) {
    StartWithBalance(100.0f);
    // NaN compares false with everything, so it has to come out as unaffordable, like a price just
    // above the balance.
    const struct {
        float price;
        bool affordable;
    } cases[] = {{0.0f, true}, {99.5f, true}, {100.0f, true}, {100.5f, false}, {kNaN, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Economy().CheckForCurrency(CurrencyType::Money, c.price), c.affordable) << c.price;
}

TEST_F(LedgerTest, ForegoingTheWholeBalanceLeavesZero) {
    StartWithBalance(100.0f);
    Economy().ForegoCurrency(CurrencyType::Money, 100.0f);
    EXPECT_EQ(Balance(), 0.0f);
    EXPECT_EQ(SavedBalance(), 0.0f);
    StepSeconds(1.1f);
    EXPECT_EQ(Label(), "0");
}

// Nothing is taken, but the balance is still written and the label still rolled (100 to 100).
TEST_F(LedgerTest, AnUnaffordableSpendTakesNothingYetStillWritesAndRolls) {
    StartWithBalance(100.0f);
    for (const float price : {150.0f, 100.01f, kNaN}) {
        // Lets the roll of the start or of the previous price run out, so that it cannot overwrite
        // the stale text set below.
        StepSeconds(1.1f);
        // Reading 100 again further down proves that the refused spend wrote the preference.
        Data().SetData("MoneyAmount", 7.0f);  // behind the ledger's back
        Display().currencyTexts.front()->SetText("stale");

        Economy().ForegoCurrency(CurrencyType::Money, price);
        EXPECT_EQ(Balance(), 100.0f) << price;
        EXPECT_EQ(SavedBalance(), 100.0f) << price;
        Step();
        EXPECT_EQ(Label(), "100") << price;
        StepSeconds(1.1f);
        EXPECT_EQ(Label(), "100") << price;
    }
}

TEST_F(LedgerTest, TheBalanceSurvivesARestart) {
    ASSERT_TRUE(StartGame());
    Economy().EarnCurrency(CurrencyType::Money, 30.0f);
    Economy().ForegoCurrency(CurrencyType::Money, 12.0f);
    StopGame();
    ASSERT_TRUE(StartGame());
    // 0 + 30 - 12 = 18, loaded from the preference by the second start.
    EXPECT_EQ(Balance(), 18.0f);
}

TEST_F(LedgerTest, ACurrencyListedTwiceIsRefused) {
    ASSERT_TRUE(StartGame());
    EconomyManager& ledger = Manager().gameObject().AddComponent<EconomyManager>();
    ledger.currencies = {Currency{CurrencyType::Money, "MoneyIcon"},
                         Currency{CurrencyType::Money, "MoneyIcon"}};
    // A second ledger is set up by hand here, because the game's own was initialized during
    // start-up.
    EXPECT_THROW(ledger.Initialize(), std::logic_error);
}

}  // namespace
