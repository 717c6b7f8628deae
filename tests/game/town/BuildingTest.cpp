/*
 * Checks a building's order cycle and its unlocking. An open order puts the building on the shop's
 * ask list, delivered boxes lower needPizza, and completion takes it off the list, pays, and leads
 * to the next pause once the customer is home. Unlocking saves at once, but the building opens two
 * seconds later and starts its first pause then. The tests fix the pause and the order size, so
 * most of them check a moment just before and just after each expected time. Building 0 serves as
 * the owned one and building 5 as the one for sale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerController.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "game/town/Building.h"
#include "game/town/BuildingCustomer.h"
#include "game/town/PizzaShop.h"
#include "game/town/UnlockPop.h"
#include "tests/game/town/BuildingFixture.h"

namespace {

constexpr int kLockedId = 5;  // price 120 in the settings

// Rotations are equal when they turn everything the same way (q and -q included).
void ExpectSameRotation(glm::quat expected, glm::quat actual) {
    EXPECT_NEAR(std::abs(glm::dot(expected, actual)), 1.0f, 1e-5f);
}

// True when at least one of the three parts is active, so a false result proves that all of them
// are hidden, while a true one does not prove that all are shown.
bool ShowsLock(const Building& building) {
    return building.lockGo->ActiveSelf() || building.unlockPriceText->gameObject().ActiveSelf() ||
           building.unlockPriceSprite->gameObject().ActiveSelf();
}

}  // namespace

using BuildingTest = BuildingFixture;

TEST_F(BuildingTest, OrderSizesStayBelowTheExclusiveUpperBound) {
    // All three buildings order at once, every order is filled as soon as it opens.
    WriteSave("/BuildingDataId5.json",
              R"({"id": 5, "Name": "Villa", "isUnlocked": true, "Initialized": true})");
    ASSERT_TRUE(StartWithOrders({.pause = 0.0f, .minCount = 1, .maxCount = 4}));
    ASSERT_TRUE(BuildingWithId(kLockedId).isUnlocked);
    // A multiset keeps repeated sizes, so its size is the number of orders seen. A plain set would
    // stop growing at the three different sizes and the loop would not reach 18.
    std::multiset<int> sizes;
    while (sizes.size() < 18) {
        for (Building* building : Level().Buildings()) {
            // Zero or less means there is no open order at the moment.
            if (building->needPizza <= 0) continue;
            // Nothing has been delivered yet, so what is still needed equals the size drawn.
            EXPECT_EQ(building->needPizza, building->totalNeed);
            sizes.insert(building->totalNeed);
            CompleteOrder(*building);
        }
        // Long frames: the cycle only waits for whole seconds here.
        GetGame().Frame(0.1f);
    }
    // Turning the sizes into a set drops the repeats: 1, 2 and 3 must each have come up, and the
    // excluded 4 must not.
    EXPECT_EQ(std::set<int>(sizes.begin(), sizes.end()), (std::set<int>{1, 2, 3}));
}

TEST_F(BuildingTest, EqualPauseBoundsWaitExactlyThatLongBeforeEveryOrder) {
    ASSERT_TRUE(StartWithOrders({.pause = 5.0f}));
    Building& building = BuildingWithId(0);
    // 4.95 s is just short of the pause and the next step reaches 5.05 s, so the order has to open
    // between the two.
    StepSeconds(4.95f);
    EXPECT_EQ(building.needPizza, 0);
    EXPECT_FALSE(IsOnAskList(building));
    StepSeconds(0.1f);
    EXPECT_EQ(building.needPizza, 3);
    EXPECT_TRUE(IsOnAskList(building));

    // The next pause starts when the customer is back in: 4.6 s after the order completes.
    CompleteOrder(building);
    // The next order is due 4.6 + 5 = 9.6 s after completion. This stops at 9.5 s, and the further
    // 0.3 s goes past it.
    StepSeconds(4.6f + 4.9f);
    EXPECT_LE(building.needPizza, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(building.needPizza, 3);
}

TEST_F(BuildingTest, AnOrderJoinsTheAskListOnceAndLeavesItWhenComplete) {
    ASSERT_TRUE(StartWithOrders({}));
    Building& building = BuildingWithId(0);
    ASSERT_TRUE(StepUntilAsking(building));
    const auto& askList = Level().CurrentPizzaShop()->buildingsThatAsksPizza;
    // Counting shows a double entry, which the yes-or-no answer of IsOnAskList would hide.
    EXPECT_EQ(std::ranges::count(askList, &building), 1);
    CompleteOrder(building);
    Step();
    EXPECT_FALSE(IsOnAskList(building));
    EXPECT_FALSE(building.Customer->CanAskPizza());
}

TEST_F(BuildingTest, ALateBoxCountsBelowZeroButTheOrderCompletesOnceAndPaysTheDrawnSize) {
    ASSERT_TRUE(StartWithOrders({}));
    Building& building = BuildingWithId(0);
    ASSERT_TRUE(StepUntilAsking(building));
    CompleteOrder(building);
    // A courier's box that was already in the air lands after the rider finished the order.
    Deliver(building);
    // Three boxes bring the need from 3 to 0 and the late one to -1. The order must not complete a
    // second time because of it, so the payment stays at three.
    EXPECT_EQ(building.needPizza, -1);
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOnAskList(building));
    EXPECT_EQ(Level().currentMoneys.size(), 3u);

    // 0.6 + 4.1 = 4.7 s after completion, past the 4.6 s of the walk home; a second payment would
    // have shown by now.
    StepSeconds(4.1f);
    EXPECT_TRUE(building.Customer->CanAskPizza());
    EXPECT_EQ(Level().currentMoneys.size(), 3u);
    // The next order finds the building off the list and joins it once.
    ASSERT_TRUE(StepUntilAsking(building));
    EXPECT_EQ(std::ranges::count(Level().CurrentPizzaShop()->buildingsThatAsksPizza, &building), 1);
}

TEST_F(BuildingTest, ACourierTakingTheBuildingOffTheListLeavesTheOrderToComplete) {
    ASSERT_TRUE(StartWithOrders({}));
    Building& building = BuildingWithId(0);
    ASSERT_TRUE(StepUntilAsking(building));
    // A non-const reference, because the test edits the shop's own list.
    auto& askList = Level().CurrentPizzaShop()->buildingsThatAsksPizza;
    // With the entry already gone, completing the order must cope with not finding it, and must
    // still pay.
    askList.erase(std::ranges::find(askList, &building));
    CompleteOrder(building);
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOnAskList(building));
    EXPECT_EQ(Level().currentMoneys.size(), 3u);
}

TEST_F(BuildingTest, LockedBuildingShowsItsPriceAndAsksNothing) {
    ASSERT_TRUE(StartWithOrders({.pause = 1.0f}));
    Building& building = BuildingWithId(kLockedId);
    EXPECT_FALSE(building.isUnlocked);
    EXPECT_EQ(building.unlockPrice, 120);
    EXPECT_EQ(building.unlockPriceText->Text(), "120");
    EXPECT_TRUE(building.lockGo->ActiveSelf());
    EXPECT_TRUE(building.unlockPriceText->gameObject().ActiveSelf());
    EXPECT_TRUE(building.unlockPriceSprite->gameObject().ActiveSelf());
    // Ten times the pause, enough for an owned building to have asked.
    StepSeconds(10.0f);
    EXPECT_EQ(building.needPizza, 0);
    EXPECT_FALSE(IsOnAskList(building));

    // An owned building in the same town shows that the lock signs depend on the state of each
    // building.
    const Building& open = BuildingWithId(0);
    EXPECT_TRUE(open.isUnlocked);
    EXPECT_FALSE(ShowsLock(open));
}

TEST_F(BuildingTest, UnlockSavesAtOncePlaysTheClipAndAsksTwoSecondsPlusOnePauseLater) {
    ASSERT_TRUE(StartWithOrders({.pause = 5.0f}));
    Building& building = BuildingWithId(kLockedId);
    // Separates the unlock from the start of the game. A pause counted from the start would end
    // about 2 s after the unlock, and the check for no order at 2.1 s would catch it.
    StepSeconds(3.0f);
    const int pulses = haptics.PulseCount();
    building.Unlock();
    EXPECT_TRUE(building.isUnlocked);
    // Read before any frame has run, so the save must be written inside Unlock itself.
    EXPECT_NE(ReadSave("/BuildingDataId5.json").find("\"isUnlocked\": true"), std::string::npos);
    EXPECT_EQ(building.unlockAnimation->PlayingClip(), "BuildingUnlock");
    EXPECT_EQ(haptics.PulseCount(), pulses + 1);

    // The lock stays up at 1.9 s and is gone at 2.1 s, on both sides of the two second opening.
    StepSeconds(1.9f);
    EXPECT_TRUE(ShowsLock(building));
    StepSeconds(0.2f);
    EXPECT_FALSE(ShowsLock(building));
    EXPECT_EQ(building.needPizza, 0);

    // 2 s + 5 s after the unlock.
    StepSeconds(4.8f);
    EXPECT_EQ(building.needPizza, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(building.needPizza, 3);
    EXPECT_TRUE(IsOnAskList(building));
}

// For sale, every part wears the settings' locked material; once bought it opens two seconds
// later with its own look, a punch of its scale, a burst of confetti and the unlock sound, and
// the buy sound is the purchase's, not the building's.
TEST_F(BuildingTest, ALockedBuildingIsGreyedUntilItOpensWithAPop) {
    ASSERT_TRUE(StartWithOrders({.pause = 5.0f}));
    Building& building = BuildingWithId(kLockedId);
    const std::string& locked = GetGame().Assets().gameSettings.lockedMat;
    ASSERT_FALSE(locked.empty());
    // The test for an empty list is needed because all_of is true for no elements, which would let
    // a building without materials pass as greyed.
    auto wears = [&building](std::string_view name) {
        const auto& materials = building.meshRenderer->SharedMaterials();
        return !materials.empty() &&
               std::ranges::all_of(materials, [name](const auto& m) { return m->name == name; });
    };
    EXPECT_TRUE(wears(locked));
    EXPECT_NE(BuildingWithId(0).meshRenderer->SharedMaterials().front()->name, locked)
        << "an owned building wears its own look";
    const AudioManager& audio = Manager().AudioManager();

    building.Unlock();
    StepSeconds(1.9f);
    EXPECT_TRUE(wears(locked));
    EXPECT_FALSE(building.unlockPop->burst->IsPlaying());
    EXPECT_EQ(audio.CountsOf("unlock").requested, 0);
    StepSeconds(0.2f);
    EXPECT_FALSE(wears(locked));
    // The same clip player that ran the unlock clip now plays the punch.
    EXPECT_EQ(building.unlockAnimation->PlayingClip(), UnlockPop::PunchClip);
    EXPECT_TRUE(building.unlockPop->burst->IsPlaying());
    EXPECT_EQ(audio.CountsOf("unlock").requested, 1);
    // Unlock is called directly here, with no purchase made, so a buy sound would have to come
    // from the building.
    EXPECT_EQ(audio.CountsOf("buy").requested, 0);
    StepSeconds(1.0f);
    EXPECT_FALSE(building.unlockAnimation->IsPlaying());
    EXPECT_FALSE(building.unlockPop->burst->IsPlaying()) << "a burst, not a fountain";
}

TEST_F(BuildingTest, AfterARestartAnUnlockedBuildingShowsNoLockWhateverTheSceneSays) {
    ASSERT_TRUE(StartWithOrders({}));
    BuildingWithId(kLockedId).Unlock();
    // Stops well before the two second opening. The restarted game therefore has to hide the lock
    // because of the save, not because the unlock routine had finished.
    StepSeconds(0.5f);
    StopGame();

    ASSERT_TRUE(StartWithOrders({}));
    const Building& building = BuildingWithId(kLockedId);
    EXPECT_TRUE(building.isUnlocked);
    EXPECT_FALSE(ShowsLock(building));
}

TEST_F(BuildingTest, EnoughRuleIsTheRidersStackWhenUnlockedAndTheBalanceWhenLocked) {
    ASSERT_TRUE(StartWithOrders({.pause = 100.0f}));
    Building& open = BuildingWithId(0);
    // PlayerEntered is called again after each change to the stack or the balance, before the rule
    // is read.
    open.PlayerEntered(true);
    EXPECT_TRUE(open.indicator.isPlayerEntered);
    EXPECT_FALSE(open.IsPlayersContentEnough());
    // One box is enough, whether or not the building has an open order.
    OPrefabInfo& box = Pool().GetFromPool(PrefabIds::PizzaBox);
    box.gameObject().SetActive(true);
    Level().CurrentPlayer()->Stacker()->Stack(*box.gameObject().GetComponent<StackableBase>());
    ASSERT_EQ(open.needPizza, 0);
    open.PlayerEntered(true);
    EXPECT_TRUE(open.IsPlayersContentEnough());

    Building& locked = BuildingWithId(kLockedId);
    // 119 is one short of the price of 120; one more makes it exactly 120, so an equal balance is
    // enough.
    Economy().EarnCurrency(CurrencyType::Money, 119.0f);
    locked.PlayerEntered(true);
    EXPECT_FALSE(locked.IsPlayersContentEnough());
    Economy().EarnCurrency(CurrencyType::Money, 1.0f);
    locked.PlayerEntered(true);
    EXPECT_TRUE(locked.IsPlayersContentEnough());
    locked.PlayerEntered(false);
    EXPECT_FALSE(locked.indicator.isPlayerEntered);
}

TEST_F(BuildingTest, CountLabelTurnsTowardTheStreetBySideOfTown) {
    // Standing exactly at x = 0 gives the opposite turn from negative x: 90 instead of -90 degrees
    // about z.
    ASSERT_TRUE(StartWithOrders({}));
    // Building 0 stands at x = -18, building 1 at x = 0.
    ExpectSameRotation(math::FromEuler({-90, 0, -90}),
                       BuildingWithId(0).Customer->IndicatorTextParent->LocalRotation());
    ExpectSameRotation(math::FromEuler({-90, 0, 90}),
                       BuildingWithId(1).Customer->IndicatorTextParent->LocalRotation());
}
