/*
 * Plays a guest's visit step by step: drawing an order, standing in line, taking boxes, walking,
 * eating and paying. The tests call the guest's actions themselves and do by hand what the caravan
 * or a task driver would otherwise do, such as joining the line or marking a seat as taken.
 * Completion callbacks record the frame in which an action reports, and that frame is compared
 * with changes in the stack, the line and the level's money. Guests come from the pool, and the
 * picnic stays closed so that no others interfere.
 */
#include "game/picnic/PicnicCustomerAI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/picnic/PicnicCaravan.h"
#include "game/picnic/SitPoint.h"
#include "game/stacking/Stacker.h"
#include "tests/game/picnic/PicnicFixture.h"

// Guests driven by hand, with the picnic itself closed: nobody else walks about.
class PicnicCustomerAITest : public PicnicFixture {
  protected:
    void SetUp() override { ASSERT_TRUE(StartGame()); }

    // Out of the pool and set up as the caravan does it, without a task driver.
    PicnicCustomerAI& SpawnGuest(glm::vec3 at, int id = PrefabIds::PicnicCustomerA) {
        OPrefabInfo& copy = Pool().GetFromPool(id);
        copy.gameObject().SetActive(true);
        copy.transform().SetParent(Level().LevelParent());
        PicnicCustomerAI& guest = *copy.gameObject().GetComponent<PicnicCustomerAI>();
        guest.agent->Warp(at);
        // Draws a new order size and outfit and sets the count of pizzas taken to zero, so a test
        // that needs a fixed order must set needPizza afterwards.
        guest.Initialize();
        return guest;
    }
    // A guest holding `count` landed boxes, as if it had just left the line.
    PicnicCustomerAI& GuestWithPizzas(glm::vec3 at, int count) {
        PicnicCustomerAI& guest = SpawnGuest(at);
        guest.needPizza = count;
        for (int i = 0; i < count; ++i) guest.TakePizza(*Caravan().pizzaGetTransform);
        // The boxes need this time to land on the stack.
        StepSeconds(0.5f);
        return guest;
    }
    glm::vec3 Counter() { return Caravan().pizzaGetTransform->Position(); }
    std::uint64_t Frame() { return GetScene().GetTime().FrameCount(); }
    std::size_t BoxesInLevel() {
        // Looks up the prefab info of each listed object without a null check, so whatever a test
        // adds to the level's objects must carry one.
        return static_cast<std::size_t>(std::ranges::count_if(Level().CurrentObjects(), [](Transform* t) {
            return t->gameObject().GetComponent<OPrefabInfo>()->prefabID == PrefabIds::PizzaBox;
        }));
    }
    // Steps until the guest sits; false after 10 s.
    bool StepUntilSeated(const PicnicCustomerAI& guest) {
        // The state is read before stepping, so a guest that already sits costs no frame, and the
        // caller's next Frame() is the one in which sitting was first seen.
        for (int frame = 0; frame < 600; ++frame) {
            if (guest.animator->CurrentState() == "SitEat") return true;
            Step();
        }
        return false;
    }

    static constexpr int kFramesPerCheck = 30;  // 0.5 s
};

TEST_F(PicnicCustomerAITest, AnOrderIsOneToSevenPizzasAndOneOutfitShows) {
    PicnicCustomerAI& guest = SpawnGuest(Counter() - glm::vec3(6, 0, 0));
    std::set<int> orders;
    // With seven sizes about equally likely, 400 draws leave practically no chance of missing one.
    // Reusing the same guest also shows that the previous outfit is switched off.
    for (int visit = 0; visit < 400; ++visit) {
        guest.Initialize();
        orders.insert(guest.needPizza);
        EXPECT_EQ(guest.getPizza, 0);
        EXPECT_EQ(std::ranges::count_if(guest.visuals, [](GameObject* look) { return look->ActiveSelf(); }),
                  1);
    }
    EXPECT_EQ(orders, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(PicnicCustomerAITest, AGuestInLineTakesItsOrderAtTheCounterAndLeavesTheLineAtTheNextCheck) {
    PicnicCustomerAI& guest = SpawnGuest(Counter() - glm::vec3(7, 0, 0));
    // Held by reference, since the search further down must see the guest leave the caravan's own
    // list. Being in this list is what makes the counter serve it.
    std::vector<PicnicCustomerAI*>& line = Caravan().currentAIs;
    line.push_back(&guest);
    guest.targetPos = Counter();
    guest.needPizza = 3;
    std::uint64_t completed = 0;
    guest.GetInQueue([&] { completed = Frame(); });
    const std::uint64_t joined = Frame();
    EXPECT_EQ(guest.animator->CurrentState(), "Pedestrian Walk");

    while (!guest.enteredCaravan && Frame() < joined + 600) Step();
    ASSERT_EQ(guest.enteredCaravan, &Caravan());
    const std::uint64_t entered = Frame();
    EXPECT_EQ(guest.animator->CurrentState(), "Male Carry Box Idle");
    EXPECT_TRUE(guest.rb->IsKinematic());

    std::uint64_t full = 0;
    std::uint64_t left = 0;
    // Both frames are caught at their first occurrence, and the loop ends after 300 frames (5 s)
    // if the guest never leaves.
    while (left == 0 && Frame() < entered + 300) {
        Step();
        if (full == 0 && guest.getPizza == 3) full = Frame();
        if (left == 0 && std::ranges::find(line, &guest) == line.end()) left = Frame();
    }
    ASSERT_NE(full, 0u);
    // One box a little more often than every 0.25 s.
    EXPECT_NEAR(static_cast<float>(full - entered) * kFrameTime, 0.75f, 0.1f);
    // The line is checked every 0.5 s from joining; the guest leaves one frame after the
    // first check that finds the order complete, and reports in that frame.
    const std::uint64_t checks = (full - joined + kFramesPerCheck - 1) / kFramesPerCheck;
    // The division rounds up to the check that sees the full order. Joined at 100 and full at 260:
    // (160 + 29) / 30 = 6 checks, so it leaves at 100 + 180 + 1 = 281. An order completed exactly
    // on a check's frame counts for that check.
    EXPECT_EQ(left, joined + checks * kFramesPerCheck + 1);
    EXPECT_EQ(completed, left);

    // Standing on in the counter's zone, it takes nothing more.
    StepSeconds(5.0f);
    // At a box every 0.25 s, the five seconds would have been enough for about twenty more.
    EXPECT_EQ(guest.getPizza, 3);
    EXPECT_EQ(guest.stacker->Stacks().size(), 3u);
    EXPECT_EQ(BoxesInLevel(), 3u);
}

TEST_F(PicnicCustomerAITest, AGuestNotInLineCrossesTheCounterWithoutStoppingOrTakingPizzas) {
    PicnicCustomerAI& guest = SpawnGuest(Counter() - glm::vec3(7, 0, 0));
    bool arrived = false;
    // Start and goal lie 7 units on either side of the counter, so the straight way leads right
    // through its zone.
    const glm::vec3 beyond = Counter() + glm::vec3(7, 0, 0);
    guest.MoveTo(beyond, false, [&] { arrived = true; });
    StepSeconds(6.0f);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(guest.getPizza, 0);
    EXPECT_EQ(guest.enteredCaravan, nullptr);
    EXPECT_EQ(BoxesInLevel(), 0u);
}

TEST_F(PicnicCustomerAITest, AnOrderOfFourIsEatenInTwentyEightSecondsThenTheSeatFreesAndFourPickUpsBurst) {
    SitPoint& seat = *Caravan().sitPoints[1];
    PicnicCustomerAI& guest = GuestWithPizzas(seat.transform().Position() - glm::vec3(8, 0, 0), 4);
    ASSERT_EQ(guest.stacker->Stacks().size(), 4u);
    // No driver runs here to claim the seat, so the test does it; otherwise the check that it
    // becomes free at the end would prove nothing.
    seat.isEmpty = false;  // as the driver leaves it
    std::uint64_t completed = 0;
    guest.Eat(seat, [&] { completed = Frame(); });
    EXPECT_EQ(guest.animator->CurrentState(), "Male Carry Box");
    ASSERT_TRUE(StepUntilSeated(guest));
    const std::uint64_t seated = Frame();
    EXPECT_EQ(guest.selectedSitPoint, &seat);
    EXPECT_EQ(guest.transform().Position(), seat.transform().Position());
    EXPECT_FALSE(guest.agent->UpdateRotation());

    std::uint64_t lastEaten = 0;
    std::size_t moneyBefore = Level().currentMoneys.size();
    // 30 s leaves two to spare over the expected 28, which is four pizzas at 7 s each.
    while (completed == 0 && Frame() < seated + std::uint64_t{30} * 60) {
        // Counted before the step, so moneyBefore is the amount from before the frame that removed
        // the last box. The four pick-ups are found whether they appear in that frame or in the
        // next.
        const std::size_t money = Level().currentMoneys.size();
        Step();
        if (guest.stacker->Stacks().empty() && lastEaten == 0) {
            lastEaten = Frame();
            moneyBefore = money;
            EXPECT_FALSE(seat.isEmpty) << "the seat is still taken in the frame the last box goes";
        }
    }
    ASSERT_NE(lastEaten, 0u);
    EXPECT_NEAR(static_cast<float>(lastEaten - seated) * kFrameTime, 28.0f, 2 * kFrameTime);
    EXPECT_EQ(completed, lastEaten + 1);
    EXPECT_TRUE(seat.isEmpty);
    EXPECT_EQ(Level().currentMoneys.size(), moneyBefore + 4);
    // Turning was off while seated and has to come back, or the guest would walk away without
    // facing its path.
    EXPECT_TRUE(guest.agent->UpdateRotation());
    EXPECT_EQ(guest.getPizza, 0);
    EXPECT_EQ(BoxesInLevel(), 0u) << "eaten boxes are back in the pool";
}

TEST_F(PicnicCustomerAITest, ThePileGoesUpOntoAPicnicTableAndStaysLowAtAnyOtherSeat) {
    for (const bool picnicTable : {true, false}) {
        // Two different seats are used because the first guest is still eating when the second
        // arrives. The flag is set by the test, so the town's own setup of the seats doesn't
        // matter.
        SitPoint& seat = *Caravan().sitPoints[picnicTable ? 0 : 1];
        seat.isPicnicTable = picnicTable;
        seat.isEmpty = false;
        PicnicCustomerAI& guest = GuestWithPizzas(seat.transform().Position() - glm::vec3(6, 0, 0), 1);
        EXPECT_EQ(guest.stacker->StackHolder()->LocalPosition(), guest.stacksResetLocalPos);
        guest.Eat(seat, {});
        ASSERT_TRUE(StepUntilSeated(guest));
        const glm::vec3 pile = picnicTable ? glm::vec3(0, 3.5f, 3) : glm::vec3(0, 0, 3);
        EXPECT_EQ(guest.stacker->StackHolder()->LocalPosition(), pile) << picnicTable;
        // The holder and the target that the boxes follow must move together, or the pile would
        // hang away from its holder.
        EXPECT_EQ(guest.stacker->FollowTarget()->LocalPosition(), pile) << picnicTable;
    }
}
