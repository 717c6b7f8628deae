/*
 * Checks the label that counts the rider's boxes, first as plain text for given numbers and then
 * on a rider whose stack grows and shrinks. The label is read after a Step, which brings it up to
 * date with the stack.
 */
#include "game/player/RiderStackCount.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/render/TextLabel3D.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPizzaController.h"
#include "game/town/Building.h"
#include "tests/game/player/DeliveryFixture.h"

namespace {

TEST(RiderStackCountTest, ReadsBoxesOfCapacityAndMaxWhenFull) {
    struct Case {
        int count;
        int capacity;
        std::string text;
    };
    // An empty stack gives no text at all, and a count at or above the capacity reads MAX, so 6 of
    // 5 never appears as "6/5".
    for (const Case& c : {Case{0, 5, ""}, Case{1, 5, "1/5"}, Case{4, 5, "4/5"}, Case{5, 5, "MAX"},
                          Case{12, 40, "12/40"}, Case{999, 1000, "999/1000"}, Case{6, 5, "MAX"}}) {
        std::array<char, 24> buffer{};
        EXPECT_EQ(RiderStackCount::Text(c.count, c.capacity, buffer), c.text)
            << c.count << " of " << c.capacity;
    }
}

class RiderStackCountFixture : public DeliveryFixture {
  protected:
    RiderStackCount& Count() { return *Rider().gameObject().GetComponent<RiderStackCount>(); }
    // Asks for the whole hierarchy, so a holder under an inactive parent counts as hidden too.
    bool Shown() { return Count().holder->ActiveInHierarchy(); }
};

TEST_F(RiderStackCountFixture, ShowsWhileTheRiderCarriesAndFollowsTheStack) {
    DeliveryFixture::Tuning tuning;
    tuning.capacity = 3;
    ASSERT_TRUE(StartDelivery(tuning));
    Step();
    EXPECT_FALSE(Shown());

    TakeBoxes(2);
    Step();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Count().label->Text(), "2/3");

    TakeBoxes(1);
    Step();
    EXPECT_EQ(Count().label->Text(), "MAX");

    Building& building = BuildingWithId(0);
    ASSERT_TRUE(StepUntilAsking(building));
    // Handing the box over directly avoids the trigger's charge time. The order is for three, so
    // the stack goes from MAX to 2/3 and, after two more, to none.
    Pizzas().GivePizza(&building);
    Step();
    EXPECT_EQ(Count().label->Text(), "2/3");
    Pizzas().GivePizza(&building);
    Pizzas().GivePizza(&building);
    Step();
    EXPECT_EQ(Carried(), 0);
    EXPECT_FALSE(Shown());
}

}  // namespace
