/*
 * Follows seated customers through their cycle of waiting, ordering, being served, paying, eating
 * and ordering again. Land plays the courier, so the moment of delivery is the test's choice. Each
 * test sets a short askWait, because the fixture's default keeps customers from ordering, and then
 * steps until the order appears. Payment is read from the RV's till, which counts pizzas and not
 * money.
 */
#include "game/caravan/CaravanRVCustomer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/caravan/CaravanRV.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "tests/game/caravan/CaravanFixture.h"

namespace {
class CaravanRVCustomerTest : public CaravanFixture {
  protected:
    float Now() { return GetScene().GetTime().CurrentTime(); }
    int Pile(int seat) { return static_cast<int>(Customer(seat).Stacker()->Stacks().size()); }
    const std::string& Pose(int seat) { return Customer(seat).animator->CurrentState(); }
    bool Waiting(int seat) {
        const std::vector<CaravanRVCustomer*>& waiting = RV().customersThatAsksPizza;
        // Looks for this very customer by address, not for one in an equal state.
        return std::ranges::find(waiting, &Customer(seat)) != waiting.end();
    }
    // A courier's box landing on the customer's pile: stacked first, then counted.
    OPrefabInfo& Land(int seat) {
        OPrefabInfo& copy = Pool().GetFromPool(PrefabIds::PizzaBox);
        copy.gameObject().SetActive(true);
        Level().CurrentObjects().push_back(&copy.transform());
        Customer(seat).Stacker()->Stack(*copy.gameObject().GetComponent<StackableBase>());
        Customer(seat).GetPizza();
        // Returned so that the test can later ask the pool whether this same box came back.
        return copy;
    }
};
}  // namespace

TEST_F(CaravanRVCustomerTest, AnOrderOfThreePaysThreeWhenTheLastBoxLandsThenEatsOneEveryFiveSeconds) {
    ASSERT_TRUE(StartCaravan({.askWait = 1.0f, .orderSize = 3}));
    EXPECT_EQ(Pose(0), "Sit");
    ASSERT_TRUE(StepUntil([&] { return Customer(0).needPizza == 3; }, 2.0f));
    EXPECT_EQ(Customer(0).totalNeed, 3);
    EXPECT_TRUE(Waiting(0));

    std::vector<OPrefabInfo*> boxes{&Land(0), &Land(0)};
    // The customer gets a frame to react to the boxes, so the unchanged till shows that two of
    // three are not enough.
    Step();
    EXPECT_EQ(RV().currentMoney, 0) << "paid only once the whole order is there";
    boxes.push_back(&Land(0));
    Step();
    // Three pizzas add 3 although each is worth 5 in money: the price is applied when the rider
    // collects. The test town's till of 4 takes them uncut.
    EXPECT_EQ(RV().currentMoney, 3);
    EXPECT_EQ(Pose(0), "SitEat");
    EXPECT_FALSE(Waiting(0));
    const float eatStart = Now();

    for (int left = 2; left >= 0; --left) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(StepUntil([&] { return Pile(0) == left; }, 6.0f));
        // With 2 boxes left one has been eaten, so the window opens at 5 s; with none left it
        // opens at 15 s. Both limits count from eatStart, so delays of single boxes may not add up
        // beyond two frames.
        const float eaten = static_cast<float>(3 - left);
        EXPECT_GE(Now() - eatStart, 5.0f * eaten - 1e-3f);
        EXPECT_LT(Now() - eatStart, 5.0f * eaten + 2 * kFrameTime);
    }
    for (const OPrefabInfo* box : boxes)
        EXPECT_TRUE(Pool().IsPooled(*box)) << "eaten boxes go back to the pool";
    // The change back to the sitting pose gets two frames after the last box has gone.
    Step(2);
    EXPECT_EQ(Pose(0), "Sit");
    EXPECT_EQ(RV().currentMoney, 3);
    ASSERT_TRUE(StepUntil([&] { return Customer(0).needPizza == 3; }, 1.5f)) << "and orders again";
}

TEST_F(CaravanRVCustomerTest, TheWaitingListKeepsCustomersInTheOrderTheyAsked) {
    ASSERT_TRUE(StartCaravan({.askWait = 1.0f, .orderSize = 2}));
    // Restarting a cycle replaces the running one: seat 1 asks half a second before seat 0.
    Customer(1).Initialize();
    StepSeconds(0.5f);
    // Seat 1 asks 1 s after its restart and seat 0 at 1.5 s. The list must then start with seat 1,
    // which a list sorted by seat would not.
    Customer(0).Initialize();
    ASSERT_TRUE(StepUntil([&] { return RV().customersThatAsksPizza.size() == 2; }, 2.0f));
    EXPECT_EQ(RV().customersThatAsksPizza[0], &Customer(1));
    EXPECT_EQ(RV().customersThatAsksPizza[1], &Customer(0));
    // Three times the asking wait passes with nothing delivered, so a customer that asked again
    // would show up as a third entry.
    StepSeconds(3.0f);
    EXPECT_EQ(RV().customersThatAsksPizza.size(), 2u) << "each customer is listed once";
}

TEST_F(CaravanRVCustomerTest, PaysIntoTheLevelsRVEvenWhenItsOwnFieldNamesAnother) {
    ASSERT_TRUE(StartCaravan({.askWait = 0.5f, .orderSize = 1}));
    GameObject& elsewhere = GetScene().CreateObject("OtherRV");
    elsewhere.SetActive(false);
    CaravanRV& other = elsewhere.AddComponent<CaravanRV>();
    Customer(0).caravanRV = &other;
    // Restarts the cycle after the field has changed, so the order under test is placed with the
    // other RV set.
    Customer(0).Initialize();

    ASSERT_TRUE(StepUntil([&] { return Customer(0).needPizza == 1; }, 1.0f));
    // The order is entered in both lists: the one of the RV in the customer's field and the one of
    // the level's RV. Only the payment goes to the level's RV alone.
    EXPECT_EQ(other.customersThatAsksPizza.size(), 1u);
    EXPECT_TRUE(Waiting(0));
    Land(0);
    Step();
    EXPECT_EQ(RV().currentMoney, 1);
    EXPECT_EQ(other.currentMoney, 0);
}
