/*
 * Buys a locked area from its unlock zone and checks when the money is taken, when the timer runs
 * and what the rider's trigger remembers. Most tests call the trigger callbacks directly and count
 * stand steps, which gives exact control over the charge; the last one steers the rider onto the
 * pad with the joystick so that physics makes the contact. The purchase needs the rider in the
 * zone, a balance that covers the price and a timer that has passed the wait.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/CurrencyType.h"
#include "game/economy/EconomyManager.h"
#include "game/player/JoystickInput.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerTrigger.h"
#include "game/town/Area.h"
#include "tests/game/player/DeliveryFixture.h"

namespace {

constexpr float kSlotWait = 0.5f;
constexpr float kMeadowPrice = 300.0f;

// Buying the test town's "Meadow" (id 0, price 300) from its unlock zone.
class AreaPurchaseTest : public DeliveryFixture {
  protected:
    void SetUp() override {
        Tuning tuning;
        tuning.slotWait = kSlotWait;
        // The game has to run before the price is changed, since Meadow() searches the areas of
        // the live level.
        ASSERT_TRUE(StartDelivery(tuning));
        // The content prices the first area at nothing; this one costs.
        Meadow().unlockPrice = static_cast<int>(kMeadowPrice);
    }
    Area& Meadow() {
        for (Area* area : Level().Areas())
            if (area->Name == "Meadow") return *area;
        // The helper returns a reference and has no null to give back, so a missing area ends the
        // test with a clear message.
        throw std::logic_error("no Meadow");
    }
    Collider& Pad() { return *Meadow().unlockCollider; }
    float Balance() { return Economy().CurrencyAmounts.at(CurrencyType::Money); }
    void SetBalance(float amount) {
        Economy().ForegoCurrency(CurrencyType::Money, Balance());
        Economy().EarnCurrency(CurrencyType::Money, amount);
    }
    // Rides with the joystick held until the condition holds; false after ten seconds.
    template <class Condition>
    bool RideUntil(float horizontal, float vertical, Condition condition) {
        FindOnScreenJoystick(GetScene())->SetAxesOverride(horizontal, vertical);
        for (int frame = 0; frame < 600 && !condition(); ++frame) Step();
        // Lets go of the stick after a timeout as well, so the rider is not driven on by later
        // steps.
        FindOnScreenJoystick(GetScene())->SetAxesOverride(0.0f, 0.0f);
        return condition();
    }
};

}  // namespace

TEST_F(AreaPurchaseTest, ExactlyThePriceBuysTheAreaAfterTheWaitAndLeavesNothing) {
    SetBalance(kMeadowPrice);
    Trigger().OnTriggerEnter(Pad());
    EXPECT_EQ(Trigger().enteredArea, &Meadow());
    EXPECT_TRUE(Meadow().indicator.isPlayerEntered);
    EXPECT_TRUE(Meadow().IsPlayersContentEnough());

    // One step short of passing the 0.5 wait: the bar is nearly full, but nothing is bought or
    // paid. The single step after it completes the purchase.
    StandSteps(Pad(), StepsToExceed(kSlotWait) - 1);
    EXPECT_FALSE(Meadow().isUnlocked);
    EXPECT_EQ(Balance(), kMeadowPrice) << "nothing is taken while charging";
    EXPECT_GT(Bar(), 0.9f);

    StandStep(Pad());
    EXPECT_TRUE(Meadow().isUnlocked);
    EXPECT_EQ(Balance(), 0.0f);
    EXPECT_EQ(Trigger().Timer(), 0.0f);
    EXPECT_EQ(Bar(), 0.0f);

    // Bought: standing on does nothing more.
    SetBalance(2 * kMeadowPrice);
    StandSteps(Pad(), 2 * StepsToExceed(kSlotWait));
    EXPECT_EQ(Balance(), 2 * kMeadowPrice);
    EXPECT_EQ(Trigger().Timer(), 0.0f);
}

TEST_F(AreaPurchaseTest, ShortOfThePriceTheTimerHoldsWhereItIsUntilTheBalanceCoversIt) {
    // One below the price of 300, so the timer does not start although the rider stands in the
    // zone.
    SetBalance(kMeadowPrice - 1);
    Trigger().OnTriggerEnter(Pad());
    EXPECT_FALSE(Meadow().IsPlayersContentEnough());
    StandSteps(Pad(), 10);
    EXPECT_EQ(Trigger().Timer(), 0.0f);

    SetBalance(kMeadowPrice);
    // A few steps charge the timer partly, well before the purchase.
    StandSteps(Pad(), 5);
    const float charged = Trigger().Timer();
    EXPECT_GT(charged, 0.0f);
    SetBalance(kMeadowPrice - 1);
    StandSteps(Pad(), 10);
    // Exact equality is meant: a balance that drops short pauses the charge and neither resets it
    // nor lets it drain.
    EXPECT_EQ(Trigger().Timer(), charged);
    EXPECT_FALSE(Meadow().isUnlocked);
    // The cue was read on entry and stays until the rider leaves.
    EXPECT_FALSE(Meadow().IsPlayersContentEnough());
}

TEST_F(AreaPurchaseTest, LeavingTheZoneTellsTheAreaAndForgetsIt) {
    Trigger().OnTriggerEnter(Pad());
    Trigger().OnTriggerExit(Pad());
    EXPECT_FALSE(Meadow().indicator.isPlayerEntered);
    EXPECT_EQ(Trigger().enteredArea, nullptr);
}

TEST_F(AreaPurchaseTest, RidingOntoThePadWithThePriceBuysTheAreaAndTintsTheIndicator) {
    SetBalance(kMeadowPrice);
    const Transform& rider = Rider().transform();
    // From the start at (0, 5): toward -z down to the pad's row, then toward -x onto the pad.
    ASSERT_TRUE(RideUntil(0.0f, 1.0f, [&] { return rider.Position().z < -6.0f; }));
    // The second leg starts only after the first has reached the pad's row, since the ride along x
    // keeps the z it has.
    ASSERT_TRUE(RideUntil(1.0f, 0.0f, [&] { return rider.Position().x < -14.0f; }));
    ASSERT_EQ(Trigger().enteredArea, &Meadow()) << "the rider is on the pad";
    // Twice the wait of 0.5, which covers the purchase and leaves time for the tint to settle on
    // its target colour.
    StepSeconds(1.0f);
    const math::Color tint = Meadow().indicator.interactionIndicatorSprite->Color();
    const math::Color enough = Meadow().indicator.interactionParameters.enteredColorEnough;
    // A small tolerance per channel, because the tint may still be a fraction away from its
    // target.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(tint[i], enough[i], 1e-3f) << "channel " << i;
    EXPECT_TRUE(Meadow().isUnlocked);
    EXPECT_EQ(Balance(), 0.0f);
}
