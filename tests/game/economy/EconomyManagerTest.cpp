#include "game/economy/EconomyManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EconomyTestGame.h"

namespace {

using economy_test::EconomyTestGame;

struct LedgerTest : ::testing::Test {
    EconomyTestGame game;

    void StartWithBalance(float balance) {
        game.preferences.SetFloat("MoneyAmount", balance);
        game.Start();
    }
};

TEST_F(LedgerTest, AFreshInstallStartsAtZeroAndShowsItAfterTheFirstFrame) {
    game.Start();
    EXPECT_EQ(game.Balance(), 0.0f);
    EXPECT_EQ(game.Label(), "") << "the label is written by the roll, in the frames after start-up";
    game.Step();
    EXPECT_EQ(game.Label(), "0");
}

TEST_F(LedgerTest, LoadsTheSavedBalanceAndShowsIt) {
    StartWithBalance(1250.0f);
    EXPECT_EQ(game.Balance(), 1250.0f);
    game.Step();
    EXPECT_EQ(game.Label(), "1.2K");
}

TEST_F(LedgerTest, AnEarningIsSavedAtOnceAndRolledOnTheLabel) {
    StartWithBalance(10.0f);
    game.Economy().EarnCurrency(CurrencyType::Money, 5.0f);
    EXPECT_EQ(game.Balance(), 15.0f);
    EXPECT_EQ(game.preferences.GetFloat("MoneyAmount", -1.0f), 15.0f) << "before any frame";
    game.Run(1.1f);
    EXPECT_EQ(game.Label(), "15");
}

TEST_F(LedgerTest, ChecksAllowAPriceEqualToTheBalance) {
    StartWithBalance(100.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float price;
        bool affordable;
    } cases[] = {{0.0f, true}, {99.5f, true}, {100.0f, true}, {100.5f, false}, {nan, false}};
    for (const auto& c : cases)
        EXPECT_EQ(game.Economy().CheckForCurrency(CurrencyType::Money, c.price), c.affordable) << c.price;
}

TEST_F(LedgerTest, ForegoingTheWholeBalanceLeavesZero) {
    StartWithBalance(100.0f);
    game.Economy().ForegoCurrency(CurrencyType::Money, 100.0f);
    EXPECT_EQ(game.Balance(), 0.0f);
    EXPECT_EQ(game.preferences.GetFloat("MoneyAmount", -1.0f), 0.0f);
    game.Run(1.1f);
    EXPECT_EQ(game.Label(), "0");
}

// Nothing is taken, but the balance is still written and the label still rolled (100 to 100).
TEST_F(LedgerTest, AnUnaffordableSpendTakesNothingYetStillWritesAndRolls) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float price : {150.0f, 100.01f, nan}) {
        EconomyTestGame local;
        local.preferences.SetFloat("MoneyAmount", 100.0f);
        local.Start();
        local.Run(1.1f);
        local.preferences.SetFloat("MoneyAmount", 7.0f);  // behind the ledger's back
        local.display->currencyTexts.front()->SetText("stale");

        local.Economy().ForegoCurrency(CurrencyType::Money, price);
        EXPECT_EQ(local.Balance(), 100.0f) << price;
        EXPECT_EQ(local.preferences.GetFloat("MoneyAmount", -1.0f), 100.0f) << price;
        local.Step();
        EXPECT_EQ(local.Label(), "100") << price;
        local.Run(1.1f);
        EXPECT_EQ(local.Label(), "100") << price;
    }
}

TEST_F(LedgerTest, TheBalanceSurvivesARestart) {
    game.Start();
    game.Economy().EarnCurrency(CurrencyType::Money, 30.0f);
    game.Economy().ForegoCurrency(CurrencyType::Money, 12.0f);
    PreferenceStore reopened(game.preferences.File(), {});
    EXPECT_EQ(reopened.GetFloat("MoneyAmount", -1.0f), 18.0f);
}

TEST_F(LedgerTest, ACurrencyListedTwiceIsRefused) {
    game.Start();
    EconomyManager& ledger = game.managers->AddComponent<EconomyManager>();
    ledger.currencies = {Currency{CurrencyType::Money, "MoneyIcon"},
                         Currency{CurrencyType::Money, "MoneyIcon"}};
    EXPECT_THROW(ledger.Initialize(), std::logic_error);
}

}  // namespace
