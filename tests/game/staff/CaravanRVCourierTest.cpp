/*
 * Plays the caravan with one hired courier and watches it load boxes at the RV, wait, pick a
 * customer, deliver and return for more. Most tests step the whole game until a condition holds
 * and then check the courier, the till and the customers. The last one instead calls the trigger's
 * enter and exit handlers directly, to pin down which customer zone counts as entered.
 */
#include "game/staff/CaravanRVCourierAI.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "game/caravan/CaravanRV.h"
#include "game/caravan/CaravanRVCustomer.h"
#include "game/core/LevelManager.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/stacking/Stacker.h"
#include "game/staff/CaravanRVCourierAnimatorController.h"
#include "game/staff/CaravanRVCourierTrigger.h"
#include "game/town/BuiltTown.h"
#include "tests/game/caravan/CaravanFixture.h"

namespace {
// Level 0 of the content's staff tables: 2 boxes; level 1: 3.
constexpr int kCapacity = 2;
constexpr int kUpgradedCapacity = 3;

class CaravanRVCourierTest : public CaravanFixture {
  protected:
    // One RV courier hired at level start.
    bool StartOne(Tuning tuning = {}) {
        // The hiring flags must be saved before the caravan starts, since the courier is created
        // at level start; only the first of the three is set.
        SaveRVStaff({true, false, false});
        return StartCaravan(tuning);
    }
    CaravanRVCourierAI& Courier() { return *RVCouriers().at(0); }
    glm::vec3 WaitingPoint() {
        return RV().InteractionIndicatorTransform()->Position() + CaravanRVCourierAI::WaitingPointOffset;
    }
    float DistanceToWaitingPoint() { return glm::distance(Courier().transform().Position(), WaitingPoint()); }
    const std::string& AnimationState() {
        return Courier().CourierAnimatorController()->animator->CurrentState();
    }
    Collider& CustomerZone(int seat) {
        return *Town()
                    .caravanRV.customers.at(static_cast<std::size_t>(seat))
                    .zone.object->GetComponent<Collider>();
    }
    // Raises the shop staff record's capacity level, as the upgrade panel saves it.
    void UpgradeStaffCapacity(int level) {
        // Works on a copy of the record, so the new level takes effect only through SaveData,
        // which stores it under the record's own name.
        GameData::StaffData staff = Level().StaffData();
        staff.currentStackCapacityLevel = level;
        Level().SaveData(staff, *staff.dataName, false);
    }
};
}  // namespace

TEST_F(CaravanRVCourierTest, WithNoCustomerWaitingAFullCourierWaitsTwoUnitsAlongXFromTheRVPoint) {
    ASSERT_TRUE(StartOne());
    CaravanRVCourierAI& courier = Courier();
    EXPECT_EQ(AnimationState(), "Vespa Idle");

    // Being within 3 units counts as arrived, because the courier need not stop exactly on the
    // point.
    ASSERT_TRUE(
        StepUntil([&] { return courier.BoxCount() >= kCapacity && DistanceToWaitingPoint() <= 3.0f; }));
    // Five more seconds show that it really rests there: it neither drives off, loads more than it
    // may carry, nor picks a customer.
    StepSeconds(5.0f);
    EXPECT_LE(DistanceToWaitingPoint(), 3.0f);
    EXPECT_LT(glm::length(courier.Agent().Velocity()), 0.05f);
    EXPECT_EQ(courier.BoxCount(), kCapacity);
    EXPECT_EQ(courier.SelectedCustomer(), nullptr);
    EXPECT_EQ(AnimationState(), "Vespa Idle");
}

TEST_F(CaravanRVCourierTest, TheShopStaffRecordsCapacityLevelRaisesTheRVCouriersCapacityToo) {
    // The RV record's own levels point at the top of the tables; they are never read.
    SaveRVStaff({true, false, false}, 3);
    ASSERT_TRUE(StartCaravan());
    CaravanRVCourierAI& courier = Courier();
    ASSERT_TRUE(
        StepUntil([&] { return courier.BoxCount() >= kCapacity && DistanceToWaitingPoint() <= 3.0f; }));
    // Time enough for a further box to be loaded if the capacity came from the RV record saved
    // above.
    StepSeconds(3.0f);
    EXPECT_EQ(courier.BoxCount(), kCapacity);

    UpgradeStaffCapacity(1);
    // Waiting inside the RV's zone, it tops up to the new capacity without starting over.
    ASSERT_TRUE(StepUntil([&] { return courier.BoxCount() == kUpgradedCapacity; }, 5.0f));
    StepSeconds(3.0f);
    EXPECT_EQ(courier.BoxCount(), kUpgradedCapacity);
}

TEST_F(CaravanRVCourierTest, CustomersAreServedInTheOrderTheyAskedAndPayTheirPizzasIntoTheTill) {
    ASSERT_TRUE(StartOne({.askWait = 1.0f, .orderSize = 1}));
    // Seat 1 asks half a second before seat 0.
    Customer(1).Initialize();
    StepSeconds(0.5f);
    Customer(0).Initialize();

    std::vector<const CaravanRVCustomer*> served;
    // The selection is polled on every check and noted only when it changes to another customer;
    // moments with none selected are skipped. Two orders of one pizza each bring the till to 2,
    // which ends the wait.
    ASSERT_TRUE(StepUntil([&] {
        const CaravanRVCustomer* selected = Courier().SelectedCustomer();
        if (selected && (served.empty() || served.back() != selected)) served.push_back(selected);
        return RV().currentMoney == 2;
    }));
    ASSERT_EQ(served.size(), 2u);
    EXPECT_EQ(served[0], &Customer(1));
    EXPECT_EQ(served[1], &Customer(0));
    EXPECT_TRUE(RV().customersThatAsksPizza.empty());
}

TEST_F(CaravanRVCourierTest, AnOrderLargerThanTheCourierCarriesIsCompletedWithARefillAtTheRV) {
    // With room for 2 boxes, the first delivery leaves 1 of the 3 pizzas owing, so the order can
    // be completed only after another load.
    ASSERT_TRUE(StartOne({.askWait = 1.0f, .orderSize = 3}));
    ASSERT_TRUE(StepUntil([&] { return Courier().SelectedCustomer() != nullptr; }, 30.0f));
    // Kept from the first selection, because the courier may have chosen somebody else by the time
    // the till reaches 3.
    const CaravanRVCustomer& first = *Courier().SelectedCustomer();
    ASSERT_TRUE(StepUntil([&] { return RV().currentMoney >= 3; }, 60.0f));
    EXPECT_EQ(RV().currentMoney, 3);
    EXPECT_EQ(first.needPizza, 0);
    EXPECT_EQ(first.Stacker()->Stacks().size(), 3u);
}

TEST_F(CaravanRVCourierTest, OnlyTheSelectedCustomersZoneCountsAndLeavingAnyCustomersZoneClearsIt) {
    ASSERT_TRUE(StartOne());
    CaravanRVCourierAI& courier = Courier();
    CaravanRVCourierTrigger& trigger = *courier.CourierTrigger();
    // The selection is set by hand, since the trigger compares each zone it enters with the
    // courier's current customer.
    courier.SetSelectedCustomer(&Customer(0));

    trigger.OnTriggerEnter(CustomerZone(1));
    EXPECT_EQ(trigger.EnteredCaravanRVCustomer(), nullptr);
    trigger.OnTriggerEnter(CustomerZone(0));
    EXPECT_EQ(trigger.EnteredCaravanRVCustomer(), &Customer(0));
    // Seat 1 was never recorded as entered, yet leaving its zone clears the record of seat 0.
    trigger.OnTriggerExit(CustomerZone(1));
    EXPECT_EQ(trigger.EnteredCaravanRVCustomer(), nullptr);
}
