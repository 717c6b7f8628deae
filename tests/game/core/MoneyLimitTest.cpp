/*
 * Checks how the level trims the money lying around once a configured limit is reached. The
 * fixture puts pick-ups straight into the level and its two lists, then the parameterized test
 * steps frame by frame and compares the lists, the pool and the balance. The bool parameter
 * decides whether a removed pick-up is also credited to the player, and a separate test covers an
 * empty level with a limit of zero.
 */
#include <gtest/gtest.h>

#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/economy/EconomyManager.h"
#include "tests/game/GameFixture.h"

namespace {

struct MoneyLimitTest : GameFixture, ::testing::WithParamInterface<bool> {
    // Drops pick-ups into the level as a payment does, far out of the rider's reach so that only
    // the limit takes them.
    std::vector<OPrefabInfo*> DropMoney(int count) {
        std::vector<OPrefabInfo*> dropped;
        for (int i = 0; i < count; ++i) {
            OPrefabInfo& money = Pool().GetFromPool(PrefabIds::MoneyPickup);
            money.transform().SetParent(Level().LevelParent());
            money.transform().SetPosition({200.0f, 0.0f, 200.0f});
            money.gameObject().SetActive(true);
            // The pick-up goes into both lists because the test checks later that a removal takes
            // it out of each of them.
            Level().CurrentObjects().push_back(&money.transform());
            Level().currentMoneys.push_back(&money);
            dropped.push_back(&money);
        }
        return dropped;
    }
    float Balance() { return Economy().CurrencyAmounts[CurrencyType::Money]; }
};

}  // namespace

TEST_P(MoneyLimitTest, RemovesTheOldestPickUpOncePerFrameUntilOneFewerThanTheLimitRemain) {
    const bool onlyRemove = GetParam();
    ASSERT_TRUE(StartGame([&](SettingsAssets& assets) {
        assets.gameSettings.moneyMaximumMoneyInScene = 3;
        assets.gameSettings.moneyEarnByPizza = 5;
        assets.gameSettings.moneyOnlyRemoveWhenMaximumMoneyReachedInScene = onlyRemove;
    }));
    // Five pick-ups against a limit of 3 leave 4, 3 and then 2. The last removal happens at
    // exactly 3, so reaching the limit is enough to trigger it.
    const std::vector<OPrefabInfo*> money = DropMoney(5);
    const float before = Balance();
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        SCOPED_TRACE(frame);
        OPrefabInfo& removed = *money[static_cast<std::size_t>(frame - 1)];
        EXPECT_EQ(Level().currentMoneys.size(), static_cast<std::size_t>(5 - frame));
        EXPECT_EQ(Level().currentMoneys.front(), money[static_cast<std::size_t>(frame)]);
        EXPECT_TRUE(Pool().IsPooled(removed));
        EXPECT_FALSE(removed.gameObject().ActiveSelf());
        EXPECT_EQ(
            std::count(Level().currentObjects.begin(), Level().currentObjects.end(), &removed.transform()),
            0);
        // When removals are credited, the balance stands 5, 10 and 15 above its start after the
        // three frames.
        EXPECT_FLOAT_EQ(Balance(), before + (onlyRemove ? 0.0f : 5.0f * static_cast<float>(frame)));
    }
    Step(5);
    EXPECT_EQ(Level().currentMoneys.size(), 2u) << "the count settles one below the limit";
}

INSTANTIATE_TEST_SUITE_P(CreditFlag, MoneyLimitTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnlyRemove" : "RemoveAndCredit"; });

using MoneyLimitEdgeTest = GameFixture;

// An empty list already meets a limit of 0, so the removal must not reach for a first pick-up
// here.
TEST_F(MoneyLimitEdgeTest, AZeroLimitWithNoMoneyLyingAroundDoesNothing) {
    ASSERT_TRUE(StartGame([](SettingsAssets& assets) { assets.gameSettings.moneyMaximumMoneyInScene = 0; }));
    Step(2);
    EXPECT_TRUE(Level().currentMoneys.empty());
}
