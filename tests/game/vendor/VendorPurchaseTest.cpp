/*
 * Buys the vendor by moving the rider, so the zone, the waiting time, the payment and the
 * indicator's colour are tested together. A test starts with the vendor locked, puts the rider
 * clear of the zone, and then moves it onto the indicator so that a real entry takes place. Time
 * is then stepped to just before and just after the moments that matter.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/LevelManager.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/vendor/VendorAI.h"
#include "tests/game/vendor/VendorFixture.h"

namespace {

constexpr int kPrice = 350;

// The rider buying the vendor the way a player does: standing on the indicator in front of
// the cart, inside the "Vendor" zone, until the wait is over.
class VendorPurchaseTest : public VendorFixture {
  protected:
    // The wait differs by test: short to see the purchase finish, long to watch the colours
    // without buying.
    bool StartWithWait(float slotWait) {
        return StartLocked([slotWait](SettingsAssets& a) {
            a.gameSettings.vendorUnlockPrice = kPrice;
            a.gameSettings.SlotWaitDuration = slotWait;
        });
    }
    float Balance() { return Economy().CurrencyAmounts.at(CurrencyType::Money); }
    void Earn(float amount) { Economy().EarnCurrency(CurrencyType::Money, amount); }
    void RiderTo(glm::vec3 point) {
        Town().player->transform().SetPosition(point);
        // Gives the physics steps in which to notice that the rider has entered or left a zone.
        Step(2);
    }
    glm::vec3 Indicator() { return Vendor().indicator.interactionIndicatorTransform->Position(); }
    // Well clear of every zone of the test town.
    static constexpr glm::vec3 kAway{0, 0, -6};
    math::Color Tint() { return Vendor().indicator.interactionIndicatorSprite->Color(); }
    // Treats the colours as points, with a small tolerance for what is left of the easing.
    static bool Near(math::Color a, math::Color b) { return glm::distance(a, b) < 1e-3f; }
};

TEST_F(VendorPurchaseTest, StandingInTheZoneWithThePriceBuysTheVendorAfterTheWaitAndTakesTheWholePrice) {
    ASSERT_TRUE(StartWithWait(1.0f));
    RiderTo(kAway);
    Earn(kPrice);
    RiderTo(Indicator());
    EXPECT_TRUE(Vendor().indicator.isPlayerEntered);
    // 0.9 s falls short of the 1 s wait; the 0.2 s stepped below carries it past.
    StepSeconds(0.9f);
    EXPECT_FALSE(Vendor().isUnlocked);
    EXPECT_EQ(Balance(), kPrice) << "nothing is taken while charging";
    StepSeconds(0.2f);
    EXPECT_TRUE(Vendor().isUnlocked);
    EXPECT_EQ(Balance(), 0.0f);
    EXPECT_EQ(ReadSave(kVendorFile), kUnlockedRecord);
    // Bought: standing on takes nothing more.
    Earn(kPrice);
    // Longer than the whole wait, so a zone that still charged would have taken the second price
    // by now.
    StepSeconds(1.5f);
    EXPECT_EQ(Balance(), kPrice);
}

TEST_F(VendorPurchaseTest, AShortRiderSeesTheShortfallUntilEnteringAgainEvenOnceTheMoneyIsThere) {
    // With a wait of 5 s, the 0.8 s spent inside with enough money can't complete a purchase.
    ASSERT_TRUE(StartWithWait(5.0f));
    RiderTo(kAway);
    const InteractionSpriteParameters& targets = Vendor().indicator.interactionParameters;
    RiderTo(Indicator());
    StepSeconds(0.8f);
    EXPECT_TRUE(Near(Tint(), targets.enteredColorNotEnough));

    // The money arrives while the rider stands inside; without a new entry the colour must not
    // change.
    Earn(kPrice);
    StepSeconds(0.8f);
    EXPECT_TRUE(Near(Tint(), targets.enteredColorNotEnough)) << "judged on entry only";

    RiderTo(kAway);
    StepSeconds(0.8f);
    EXPECT_TRUE(Near(Tint(), targets.exitColor));
    RiderTo(Indicator());
    StepSeconds(0.8f);
    EXPECT_TRUE(Near(Tint(), targets.enteredColorEnough));
    // The "enough" colour reports the balance only; the vendor is still for sale until the wait
    // ends.
    EXPECT_FALSE(Vendor().isUnlocked);
}

}  // namespace
