/*
 * Checks how standing in a zone charges a timer that ends in a pickup, a delivery, an unlock or an
 * opened panel. The hand-driven tests call OnTriggerEnter, then StandSteps or StandStep, and
 * OnTriggerExit where leaving matters, and read the outcome from the timer, the bar, the carried
 * boxes, the balance or the panel. StepsToExceed turns a charge time into a number of steps, so a
 * test can look one step before the charge completes and again right after it. The last two tests
 * only place the rider and let the physics steps report the zone.
 */
#include "game/player/PlayerTrigger.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/CurrencyType.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerController.h"
#include "game/player/UpgradeGarage.h"
#include "game/player/UpgradeUI.h"
#include "game/stacking/Stacker.h"
#include "game/staff/HireUI.h"
#include "game/town/Area.h"
#include "game/town/Building.h"
#include "game/town/BuildingCustomer.h"
#include "game/town/PizzaShop.h"
#include "game/town/PizzaShopSlot.h"
#include "game/ui/UIManager.h"
#include "tests/game/player/DeliveryFixture.h"

namespace {
class PlayerTriggerFixture : public DeliveryFixture {
  protected:
    float Balance() { return Economy().CurrencyAmounts.at(CurrencyType::Money); }
    void SetBalance(float amount) {
        // The old balance is taken away before the new amount is earned, so the result does not
        // depend on what was held: with 300 in hand and 120 asked for, 300 - 300 + 120 leaves 120.
        Economy().ForegoCurrency(CurrencyType::Money, Balance());
        Economy().EarnCurrency(CurrencyType::Money, amount);
    }
};
}  // namespace

TEST(PlayerTriggerZones, EveryZoneTagHasItsKindAndOthersAreNoZone) {
    Scene scene;
    GameObject& zone = scene.CreateObject("Zone");
    for (const char* tag : {"PizzaShop", "Building", "PizzaShopSlot", "UpgradeGarage", "AreaUnlock", "Vendor",
                            "CaravanRVSlot", "CaravanRV"}) {
        zone.SetTag(tag);
        const PlayerTrigger::ZoneKind* kind = PlayerTrigger::KindOf(zone);
        ASSERT_NE(kind, nullptr) << tag;
        EXPECT_EQ(kind->tag, tag);
    }
    // The tag has to match as a whole and in its exact case: "Area" is only the start of
    // "AreaUnlock", "VendorBuilding" joins two valid tags, and "pizzashop" differs from a valid
    // one in its capitals alone.
    for (const char* other : {"Untagged", "Area", "Money", "VendorBuilding", "pizzashop"}) {
        zone.SetTag(other);
        EXPECT_EQ(PlayerTrigger::KindOf(zone), nullptr) << other;
    }
}

TEST(PlayerTriggerZones, ADeliveryNeedsSixStepsBecauseFiveSumToJustUnderATenth) {
    // At 50 physics steps a second, five steps are nominally a tenth of a second, but the steps
    // are added up as floats and the sum has to pass the charge time, which takes a sixth step.
    // The delivery tests below build on this count.
    EXPECT_EQ(DeliveryFixture::StepsToExceed(PlayerTrigger::DeliveryChargeTime), 6);
}

TEST_F(PlayerTriggerFixture, StandingAtTheShopTakesABoxPerChargeUntilTheStackIsFull) {
    ASSERT_TRUE(StartDelivery());
    // A charge of 0.3 s takes 16 steps. For each box the loop stands 15 steps, finds the bar
    // nearly full and no new box, and then takes the one step that adds the box and clears both
    // bar and timer.
    const int perBox = StepsToExceed(0.3f);
    Trigger().OnTriggerEnter(ShopZone());
    EXPECT_EQ(Trigger().enteredPizzaShop, Level().CurrentPizzaShop());

    for (int box = 1; box <= 4; ++box) {
        SCOPED_TRACE(box);
        StandSteps(ShopZone(), perBox - 1);
        EXPECT_EQ(Carried(), box - 1);
        EXPECT_FLOAT_EQ(Bar(), Trigger().Timer() / 0.3f);
        EXPECT_GT(Bar(), 0.9f);
        StandStep(ShopZone());
        EXPECT_EQ(Carried(), box);
        EXPECT_EQ(Bar(), 0.0f);
        EXPECT_EQ(Trigger().Timer(), 0.0f);
    }
    // Three more charges' worth of standing would show up as extra boxes or a running timer if a
    // full stack still charged. Without a tuning the capacity is four here.
    StandSteps(ShopZone(), 3 * perBox);
    EXPECT_EQ(Carried(), 4) << "full";
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_EQ(Trigger().Timer(), 0.0f) << "a full stack does not charge";
}

TEST_F(PlayerTriggerFixture, ABuildingWantingThreeGetsThreeOfFiveBoxesOnePerDeliveryCharge) {
    ASSERT_TRUE(StartDelivery({.capacity = 5, .orderSize = 3}));
    Building& building = BuildingWithId(1);
    // The building must have an open order before the rider enters, because the checks below count
    // needPizza down from 3.
    ASSERT_TRUE(StepUntilAsking(building));
    TakeBoxes(5);
    const int perBox = StepsToExceed(PlayerTrigger::DeliveryChargeTime);

    Trigger().OnTriggerEnter(ZoneOf(building));
    // At six steps per delivery, the first round still finds 5 boxes after five steps; the sixth
    // step leaves 4 carried and 2 wanted. After the third round 2 are carried and none are wanted.
    for (int delivered = 1; delivered <= 3; ++delivered) {
        SCOPED_TRACE(delivered);
        StandSteps(ZoneOf(building), perBox - 1);
        EXPECT_EQ(Carried(), 5 - delivered + 1);
        StandStep(ZoneOf(building));
        EXPECT_EQ(Carried(), 5 - delivered);
        EXPECT_EQ(building.needPizza, 3 - delivered);
    }
    StandSteps(ZoneOf(building), 5 * perBox);
    EXPECT_EQ(Carried(), 2) << "the rest stays on the rider";
    EXPECT_EQ(Bar(), 0.0f);

    // needPizza drops with the delivery itself, whereas the customer's own stack is only counted
    // after a further second of stepping.
    StepSeconds(1);
    EXPECT_EQ(building.Customer->Stacker().Stacks().size(), 3u);
}

TEST_F(PlayerTriggerFixture, ABuildingWaitingForPizzasDoesNotChargeARiderCarryingNone) {
    ASSERT_TRUE(StartDelivery());
    Building& building = BuildingWithId(0);
    ASSERT_TRUE(StepUntilAsking(building));
    Trigger().OnTriggerEnter(ZoneOf(building));
    // Thirty steps would be enough for five deliveries of six steps, so an untouched timer means
    // that no charge ever began.
    StandSteps(ZoneOf(building), 30);
    EXPECT_EQ(Trigger().Timer(), 0.0f);
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_EQ(building.needPizza, 3);
}

TEST_F(PlayerTriggerFixture, ALockedBuildingIsPaidInOnePieceRightAfterItsUnlock) {
    ASSERT_TRUE(StartDelivery({.slotWait = 0.5f}));
    Building& locked = BuildingWithId(5);
    ASSERT_FALSE(locked.isUnlocked);
    // The balance is a float, so the price is converted once and then used both to fund the rider
    // and for the exact comparisons.
    const auto price = static_cast<float>(locked.unlockPrice);
    SetBalance(price);
    const int wait = StepsToExceed(0.5f);

    Trigger().OnTriggerEnter(ZoneOf(locked));
    StandSteps(ZoneOf(locked), wait - 1);
    EXPECT_FALSE(locked.isUnlocked);
    EXPECT_EQ(Balance(), price) << "nothing is taken while charging";
    StandStep(ZoneOf(locked));
    EXPECT_TRUE(locked.isUnlocked);
    EXPECT_EQ(Balance(), 0.0f) << "exactly the price is enough";
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_EQ(Trigger().Timer(), 0.0f);
}

TEST_F(PlayerTriggerFixture, ABalanceBelowThePriceHoldsTheChargeWhereItIs) {
    ASSERT_TRUE(StartDelivery({.slotWait = 0.5f}));
    Building& locked = BuildingWithId(5);
    const auto price = static_cast<float>(locked.unlockPrice);
    SetBalance(price);
    const int wait = StepsToExceed(0.5f);
    Trigger().OnTriggerEnter(ZoneOf(locked));
    // Ten steps give the timer a value above zero, so that holding it can be told apart from
    // resetting it.
    StandSteps(ZoneOf(locked), 10);
    const float held = Trigger().Timer();

    // One unit short is enough to stop the charge, even though the rider was able to pay when
    // entering.
    SetBalance(price - 1);
    StandSteps(ZoneOf(locked), 3 * wait);
    EXPECT_EQ(Trigger().Timer(), held) << "neither reset nor advanced";
    EXPECT_FALSE(locked.isUnlocked);

    SetBalance(price);
    // The ten steps from before the shortage still count, so only wait - 10 more are needed. A
    // timer that had been reset would not be through yet, and the building would stay locked.
    StandSteps(ZoneOf(locked), wait - 10);
    EXPECT_TRUE(locked.isUnlocked);
}

TEST_F(PlayerTriggerFixture, LeavingHalfwayKeepsTheTimerUntilTheNextEntryStartsItFromZero) {
    ASSERT_TRUE(StartDelivery());
    const int perBox = StepsToExceed(0.3f);
    Trigger().OnTriggerEnter(ShopZone());
    // Half of 16 steps is 8, which leaves a timer that is neither zero nor complete.
    StandSteps(ShopZone(), perBox / 2);
    const float halfway = Trigger().Timer();
    ASSERT_GT(halfway, 0.0f);

    Trigger().OnTriggerExit(ShopZone());
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_EQ(Trigger().Timer(), halfway) << "leaving does not reset the timer";
    EXPECT_EQ(Trigger().enteredPizzaShop, nullptr);

    Trigger().OnTriggerEnter(ShopZone());
    EXPECT_EQ(Trigger().Timer(), 0.0f);
    // The full 16 steps are needed again. Had the 8 earlier steps been carried over, the box would
    // already have come during these 15.
    StandSteps(ShopZone(), perBox - 1);
    EXPECT_EQ(Carried(), 0);
    StandStep(ShopZone());
    EXPECT_EQ(Carried(), 1);
}

TEST_F(PlayerTriggerFixture, EnteringAZonePulsesAndTellsTheSiteWhileOtherTagsAreIgnored) {
    ASSERT_TRUE(StartDelivery());
    PizzaShop& shop = *Level().CurrentPizzaShop();
    const int pulses = haptics.PulseCount();
    Trigger().OnTriggerEnter(ShopZone());
    EXPECT_EQ(haptics.PulseCount(), pulses + 1);
    EXPECT_TRUE(shop.indicator.isPlayerEntered);
    // A few steps put something in the timer and the bar, so the checks below can notice if the
    // puddle changes the one or fails to empty the other.
    StandSteps(ShopZone(), 3);

    GameObject& puddle = GetScene().CreateObject("Puddle");
    Collider& other = puddle.AddComponent<BoxCollider>();
    const float timer = Trigger().Timer();
    Trigger().OnTriggerEnter(other);
    StandStep(other);
    EXPECT_EQ(haptics.PulseCount(), pulses + 1);
    EXPECT_EQ(Trigger().Timer(), timer);
    Trigger().OnTriggerExit(other);
    EXPECT_EQ(Bar(), 0.0f) << "any exit empties the bar";
    EXPECT_EQ(Trigger().enteredPizzaShop, &shop);

    Trigger().OnTriggerExit(ShopZone());
    EXPECT_FALSE(shop.indicator.isPlayerEntered);
}

TEST_F(PlayerTriggerFixture, TheHireSlotOpensItsPanelOnceUntilTheRiderLeavesAndComesBack) {
    ASSERT_TRUE(StartDelivery({.slotWait = 0.5f}));
    PizzaShopSlot& slot = *Level().CurrentPizzaShop()->slot;
    // The flag is written straight to the area, and ResetBehaviour comes after it so that the slot
    // is reset with its area already unlocked.
    slot.areaToUnlock->isUnlocked = true;
    slot.ResetBehaviour();
    HireUI& panel = *Manager().UIManager().pizzaShopHireUI;
    const GameObject& panelObject = *panel.baseUI;
    const int wait = StepsToExceed(0.5f);

    Trigger().OnTriggerEnter(SlotZone());
    StandSteps(SlotZone(), wait - 1);
    EXPECT_FALSE(panelObject.ActiveSelf());
    StandStep(SlotZone());
    EXPECT_TRUE(panelObject.ActiveSelf());
    EXPECT_TRUE(slot.IsInside());
    EXPECT_EQ(Bar(), 0.0f);

    panel.Hide();  // closed while the rider still stands there
    // Twice the wait would be enough to open the panel again, so closing it does not rearm the
    // slot; only leaving does.
    StandSteps(SlotZone(), 2 * wait);
    EXPECT_FALSE(panelObject.ActiveSelf());
    EXPECT_EQ(Trigger().Timer(), 0.0f);

    Trigger().OnTriggerExit(SlotZone());
    EXPECT_FALSE(slot.IsInside());
    Trigger().OnTriggerEnter(SlotZone());
    StandSteps(SlotZone(), wait);
    EXPECT_TRUE(panelObject.ActiveSelf()) << "shown again after leaving and coming back";
}

TEST_F(PlayerTriggerFixture, TheGarageOpensTheUpgradePanelOnceUntilTheRiderLeavesAndComesBack) {
    ASSERT_TRUE(StartDelivery({.slotWait = 0.5f}));
    UpgradeGarage& garage = *Level().CurrentUpgradeGarage();
    const GameObject& panel = *Manager().UIManager().upgradeUI->baseUI;
    const int wait = StepsToExceed(0.5f);
    const int pulses = haptics.PulseCount();

    Trigger().OnTriggerEnter(GarageZone());
    EXPECT_EQ(Trigger().enteredUpgradeGarage, &garage);
    EXPECT_EQ(haptics.PulseCount(), pulses + 1) << "entering the zone";
    StandSteps(GarageZone(), wait - 1);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_GT(Bar(), 0.9f);
    StandStep(GarageZone());
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(garage.IsInside());
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_EQ(Trigger().Timer(), 0.0f);
    EXPECT_EQ(haptics.PulseCount(), pulses + 2) << "opening the panel";

    Manager().UIManager().upgradeUI->ClosePanelButton_OnClick();  // closed on the spot
    StandSteps(GarageZone(), 2 * wait);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(Trigger().Timer(), 0.0f);
    // This entry has no exit before it, so the rider has not left in between and the garage must
    // not start a new charge. The two exits below pair up with the two entries.
    Trigger().OnTriggerEnter(GarageZone());  // a second collider of the rider comes in
    StandSteps(GarageZone(), 2 * wait);
    EXPECT_FALSE(panel.ActiveSelf());

    Trigger().OnTriggerExit(GarageZone());
    Trigger().OnTriggerExit(GarageZone());
    EXPECT_FALSE(garage.IsInside());
    EXPECT_EQ(Trigger().enteredUpgradeGarage, nullptr);
    EXPECT_FALSE(panel.ActiveSelf()) << "leaving does not open or close anything";
    Trigger().OnTriggerEnter(GarageZone());
    StandSteps(GarageZone(), wait);
    EXPECT_TRUE(panel.ActiveSelf()) << "shown again after leaving and coming back";
}

TEST_F(PlayerTriggerFixture, LeavingTheGarageKeepsItsPanelOpen) {
    ASSERT_TRUE(StartDelivery({.slotWait = 0.5f}));
    Trigger().OnTriggerEnter(GarageZone());
    // The panel has to be open before the exit, since the test is about what leaving does to an
    // open one.
    StandSteps(GarageZone(), StepsToExceed(0.5f));
    Trigger().OnTriggerExit(GarageZone());
    EXPECT_TRUE(Manager().UIManager().upgradeUI->baseUI->ActiveSelf());
    EXPECT_FALSE(Level().CurrentUpgradeGarage()->IsInside());
}

TEST_F(PlayerTriggerFixture, AFullyStaffedSlotDoesNotCharge) {
    ASSERT_TRUE(StartDelivery());
    for (Structs::StaffProperty& staff : Level().staffData.staffDatas) staff.isUnlocked = true;
    Trigger().OnTriggerEnter(SlotZone());
    StandSteps(SlotZone(), 100);
    EXPECT_EQ(Trigger().Timer(), 0.0f);
    // IsInside stays false although the rider has entered the zone: for the slot it turns true
    // with the opening of the panel, not with the entry.
    EXPECT_FALSE(Level().CurrentPizzaShop()->slot->IsInside());
}

namespace {
// The rider held still (kinematic) with its solid body and its trigger probe, both of which
// report the zones they touch, inside a zone.
void PlaceRiderIn(PlayerController& rider, const Collider& zone) {
    // A kinematic body is not moved by gravity or contacts, so the rider stays in the zone for as
    // long as the test steps.
    rider.gameObject().GetComponent<RigidBody>()->SetKinematic(true);
    rider.transform().SetPosition(zone.transform().Position() - glm::vec3(0, 1, 0));
}
}  // namespace

TEST_F(PlayerTriggerFixture, StandingInTheShopZoneChargesOncePerPhysicsStep) {
    ASSERT_TRUE(StartDelivery());
    PlaceRiderIn(Rider(), ShopZone());

    StepSeconds(1.0f);  // 50 physics steps; a box every 16
    EXPECT_EQ(Trigger().enteredPizzaShop, Level().CurrentPizzaShop());
    // Three boxes take 48 of the 50 steps, which leaves two to spare for the entry. If the body
    // and the probe each advanced the timer, a box would come every 8 steps and the stack would be
    // full at 4.
    EXPECT_EQ(Carried(), 3);

    Rider().transform().SetPosition({0, 0, 5});
    // The exit is reported by the physics steps and not by setting the position, so a few have to
    // run before the shop is forgotten.
    Step(3);
    EXPECT_EQ(Trigger().enteredPizzaShop, nullptr);
}

TEST_F(PlayerTriggerFixture, StandingAtABuildingDeliversOncePerDeliveryCharge) {
    ASSERT_TRUE(StartDelivery({.capacity = 5, .orderSize = 3}));
    Building& building = BuildingWithId(1);
    ASSERT_TRUE(StepUntilAsking(building));
    TakeBoxes(5);
    PlaceRiderIn(Rider(), ZoneOf(building));

    // 15 physics steps: two deliveries of six steps each, whatever step the entry lands on.
    StepSeconds(0.3f);
    EXPECT_EQ(Trigger().enteredBuilding, &building);
    // Two deliveries use 12 of the 15 steps and a third would need 18. If both colliders charged,
    // a delivery would take three steps and all three pizzas would be gone, leaving 2.
    EXPECT_EQ(Carried(), 3);
    StepSeconds(1.0f);
    EXPECT_EQ(Carried(), 2);
    EXPECT_EQ(building.needPizza, 0);
}
