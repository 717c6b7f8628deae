/*
 * Plays a building's customer through the order cycle: coming to the door, counting boxes,
 * thanking and paying, walking home, and coming out for the next order. The main fixture opens an
 * order of three at building 0 before each test, so the tests can deliver boxes right away. They
 * then advance the game by set times and read the customer's fields, labels and animator state.
 * The last test uses the plain fixture to look at the customer before an order has opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Rotation.h"
#include "engine/render/TextLabel3D.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/data/Constants.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "game/town/Building.h"
#include "game/town/BuildingCustomer.h"
#include "tests/game/town/BuildingFixture.h"

namespace {

namespace Keywords = Constants::Game::AnimationKeywords;

// Accepts any entry of the response list, because the test does not know which one was drawn.
bool IsThankYouLine(const std::string& text) {
    const auto& lines = Constants::Game::CustomerResponses::all;
    return std::ranges::find(lines, text) != lines.end();
}

// Counts over both lists, so a male and a female look shown together give 2 and fail a check for
// 1.
int ShownLooks(const BuildingCustomer& customer) {
    int shown = 0;
    for (const auto* looks : {&customer.maleVisuals, &customer.femaleVisuals})
        for (const GameObject* look : *looks) shown += look->ActiveSelf() ? 1 : 0;
    return shown;
}

}  // namespace

class BuildingCustomerTest : public BuildingFixture {
  protected:
    void SetUp() override {
        // The upper bound is exclusive, so 3 to 4 leaves 3 as the one possible size. The "0/3"
        // labels and the three moneys below depend on it.
        ASSERT_TRUE(StartWithOrders({.pause = 1.0f, .minCount = 3, .maxCount = 4}));
        ASSERT_TRUE(StepUntilAsking(building()));
        Step();
    }
    Building& building() { return BuildingWithId(0); }
    BuildingCustomer& customer() { return *building().Customer; }
    std::string Count() { return customer().IndicatorText->Text(); }
    const std::string& State() { return customer().currentAnimator->CurrentState(); }
};

TEST_F(BuildingCustomerTest, ComesOutToTheDoorWithOneLookAndTheOrderBubble) {
    BuildingCustomer& c = customer();
    EXPECT_EQ(c.transform().Position(), c.AskTransform->Position());
    EXPECT_EQ(ShownLooks(c), 1);
    ASSERT_NE(c.currentVisual, nullptr);
    // The look and the animator must come from the same side as IsMale(); a mix would animate a
    // hidden figure.
    const auto& looks = c.IsMale() ? c.maleVisuals : c.femaleVisuals;
    EXPECT_NE(std::ranges::find(looks, c.currentVisual), looks.end());
    EXPECT_EQ(c.currentAnimator, c.IsMale() ? c.maleAnimator : c.femaleAnimator);
    EXPECT_EQ(State(), c.IsMale() ? Keywords::MaleIdle : Keywords::CustomerIdle);
    EXPECT_TRUE(c.Indicator->ActiveSelf());
    EXPECT_TRUE(c.IndicatorPizzaImage->ActiveSelf());
    EXPECT_FALSE(c.IndicatorResponseText->gameObject().ActiveSelf());
    EXPECT_EQ(c.willGive, 3);
}

TEST_F(BuildingCustomerTest, AnOrderOfThreeCountsUpThenThanksAndPaysHalfASecondLater) {
    BuildingCustomer& c = customer();
    EXPECT_EQ(Count(), "0/3");
    Deliver(building());
    Step();
    EXPECT_EQ(Count(), "1/3");
    Deliver(building());
    Step();
    EXPECT_EQ(Count(), "2/3");
    Deliver(building());
    Step();
    EXPECT_FALSE(c.IndicatorText->gameObject().ActiveSelf());
    EXPECT_FALSE(c.IndicatorPizzaImage->ActiveSelf());
    ASSERT_TRUE(c.IndicatorResponseText->gameObject().ActiveSelf());
    const std::string line = c.IndicatorResponseText->Text();
    EXPECT_TRUE(IsThankYouLine(line)) << line;

    // Together with the next wait this brackets the half second: nothing is paid at about 0.4 s,
    // and everything is there at about 0.55 s.
    StepSeconds(0.4f);
    EXPECT_TRUE(Level().currentMoneys.empty());
    EXPECT_EQ(c.IndicatorResponseText->Text(), line) << "the line is drawn once per order";
    StepSeconds(0.15f);
    // One money object is expected for each pizza ordered.
    ASSERT_EQ(Level().currentMoneys.size(), 3u);
    for (OPrefabInfo* money : Level().currentMoneys) {
        EXPECT_EQ(money->prefabID, 3);
        EXPECT_TRUE(money->gameObject().ActiveInHierarchy());
    }
}

TEST_F(BuildingCustomerTest, TheBubbleSwellsToDoubleSizeWhileThanking) {
    CompleteOrder(building());
    StepSeconds(1.0f);
    const glm::vec3 scale = customer().Indicator->transform().LocalScale();
    EXPECT_NEAR(scale.x, 2.0f, 0.01f);
    EXPECT_NEAR(scale.y, 2.0f, 0.01f);
    EXPECT_NEAR(scale.z, 2.0f, 0.01f);
}

TEST_F(BuildingCustomerTest, TheFirstBoxSwitchesToTheCarryingPoseAndLaterOnesOnlyPunch) {
    const bool male = customer().IsMale();
    Deliver(building());
    EXPECT_EQ(State(), male ? Keywords::MaleCarryBoxIdle : Keywords::CarryBoxIdle);
    // The idle pose is put back by hand so that a second switch to the carrying pose would show.
    // Without this the state would read the same whether or not the second box switched it.
    customer().currentAnimator->Play(male ? Keywords::MaleIdle : Keywords::CustomerIdle);
    Deliver(building());
    EXPECT_EQ(State(), male ? Keywords::MaleIdle : Keywords::CustomerIdle);
}

TEST_F(BuildingCustomerTest, GoesHomeFacingTheBuildingAndResetsWithTheBoxesPooled) {
    BuildingCustomer& c = customer();
    const bool male = c.IsMale();
    std::vector<OPrefabInfo*> boxes;
    boxes.reserve(4);
    // The order is complete at the third box, and the fourth is a surplus one landing in the same
    // frame. Keeping all four pointers lets the end of the test check that the surplus box is
    // pooled too.
    for (int i = 0; i < 4; ++i) boxes.push_back(Deliver(building()).gameObject().GetComponent<OPrefabInfo>());
    const glm::vec3 door = c.transform().Position();
    const glm::vec3 home = building().transform().Position();

    // The bubble goes at 1.5 s after completion: it is still shown at 1.45 s and gone at 1.55 s.
    StepSeconds(1.45f);
    EXPECT_TRUE(c.Indicator->ActiveSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(c.Indicator->ActiveSelf());
    EXPECT_EQ(State(), male ? Keywords::MaleCarryBox : Keywords::CarryBox);
    // Height is dropped because the turn is compared on the ground plane; two unit vectors with a
    // dot product of 1 point the same way.
    glm::vec3 towardHome = home - door;
    towardHome.y = 0;
    EXPECT_NEAR(glm::dot(c.transform().Forward(), glm::normalize(towardHome)), 1.0f, 1e-4f);

    // 1.45 + 0.1 + 2.9 = 4.45 s, when the customer is nearly home but not yet ready for an order.
    StepSeconds(2.9f);
    EXPECT_LT(glm::distance(c.transform().Position(), home), glm::distance(door, home) * 0.1f);
    EXPECT_FALSE(c.CanAskPizza());
    // 4.6 s after completion.
    StepSeconds(0.25f);
    EXPECT_TRUE(c.CanAskPizza());
    EXPECT_EQ(c.currentVisual, nullptr);
    EXPECT_EQ(ShownLooks(c), 0);
    EXPECT_TRUE(c.Stacker().Stacks().empty());
    EXPECT_EQ(c.IndicatorText->Text(), "");
    EXPECT_EQ(Level().currentMoneys.size(), 3u) << "four boxes for an order of three pay three";
    for (OPrefabInfo* box : boxes) {
        EXPECT_TRUE(Pool().IsPooled(*box));
        // A box back in the pool must also be off the level's object list, hence a count of zero.
        EXPECT_EQ(std::ranges::count(Level().CurrentObjects(), &box->transform()), 0);
    }
}

TEST_F(BuildingCustomerTest, TheNextOrderBringsTheCustomerBackToTheDoor) {
    CompleteOrder(building());
    // Just past the 4.6 s the customer needs to finish and get back in.
    StepSeconds(4.7f);
    ASSERT_TRUE(StepUntilAsking(building()));
    Step();
    EXPECT_EQ(customer().transform().Position(), customer().AskTransform->Position());
    EXPECT_EQ(Count(), "0/3");
    EXPECT_FALSE(customer().IndicatorResponseText->gameObject().ActiveSelf());
    // Back from double size to the punch around 1.
    EXPECT_LT(customer().Indicator->transform().LocalScale().x, 1.31f);
}

using BuildingCustomerAtStartTest = BuildingFixture;

TEST_F(BuildingCustomerAtStartTest, TheFirstResetBeforeAnyOrderChangesNothing) {
    // The long pause keeps orders from opening while this test runs.
    ASSERT_TRUE(StartWithOrders({.pause = 100.0f}));
    BuildingCustomer& c = *BuildingWithId(0).Customer;
    EXPECT_FALSE(c.CanAskPizza());
    EXPECT_EQ(c.currentVisual, nullptr);
    EXPECT_EQ(c.building, nullptr);
    EXPECT_EQ(ShownLooks(c), 0);
    EXPECT_FALSE(c.Indicator->ActiveSelf());
    // The customer has no building yet, so the reset has to cope with a null one and must not make
    // the customer ready to ask.
    c.ResetBehaviour();
    EXPECT_FALSE(c.CanAskPizza());
    Step();
    EXPECT_FALSE(c.Indicator->ActiveSelf());
}
