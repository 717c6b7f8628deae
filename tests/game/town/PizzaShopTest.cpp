/*
 * Checks the pizza shop: its hiring slot, its couriers' starting points, its indicator and the
 * hire panel. The fixture starts the test town with a chosen staff list and, if asked, with the
 * slot's area already bought. The slot is open while its area is unlocked and someone is left to
 * hire; hiring adds a courier to the level and closes the slot after the last one. Texts on the
 * slot and in the garage panel follow the same state.
 */
#include "game/town/PizzaShop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/data/GameSettings.h"
#include "game/player/PlayerController.h"
#include "game/player/UpgradeUI.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "game/staff/HireUI.h"
#include "game/town/Area.h"
#include "game/town/PizzaShopSlot.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"

namespace {
using Staff = std::vector<Structs::StaffProperty>;

// The test town's shop; its slot waits for the locked area "Meadow" (id 0).
class PizzaShopFixture : public GameFixture {
  protected:
    bool StartWithStaff(const Staff& staff, bool slotAreaUnlocked = false) {
        // The save has to be written before the game starts, since the area takes its unlocked
        // state from it on loading.
        if (slotAreaUnlocked)
            WriteSave("/AreaDataId0.json",
                      R"({"id": 0, "Name": "Meadow", "isUnlocked": true, "Initialized": true})");
        // The staff list is captured by value, so the callback does not depend on the caller's
        // list. The capacity of 2 is what the indicator test counts against.
        return StartGame([staff](SettingsAssets& a) {
            a.gameSettings.staffProperties.staffDatas = staff;
            a.gameSettings.playerStackCapacitiesByLevel = {2};
        });
    }
    PizzaShop& Shop() { return *Level().CurrentPizzaShop(); }
    PizzaShopSlot& Slot() { return *Shop().slot; }
    // The reason on the cover of the garage panel's first staff row.
    Text& StaffReason() {
        GameObject& cover =
            *Manager().UIManager().upgradeUI->LevelGroup("StaffCapacityGroup")->lockedBecauseNotHire;
        return *cover.transform().Find("Reason")->gameObject().GetComponent<Text>();
    }
    // SlotOpen and SlotClosed are not opposites: each needs the collider and the character to
    // agree. A slot with one on and the other off fails both.
    bool SlotOpen() { return Slot().col->Enabled() && Slot().hireMeCharacter->gameObject().ActiveSelf(); }
    bool SlotClosed() { return !Slot().col->Enabled() && !Slot().hireMeCharacter->gameObject().ActiveSelf(); }
    // The couriers taken from the pool, in the order they joined the level.
    std::vector<Transform*> Couriers() {
        // The level's parent holds other objects too, so the children are filtered by prefab id;
        // those without prefab info are skipped.
        std::vector<Transform*> couriers;
        for (Transform* child : Level().LevelParent()->Children())
            if (const auto* info = child->gameObject().GetComponent<OPrefabInfo>();
                info && info->prefabID == PrefabIds::Courier)
                couriers.push_back(child);
        return couriers;
    }
    // Adds to the stack's list directly, without going through Stack(), so just the number of
    // boxes is set up.
    void CarryBoxes(int count) {
        std::vector<StackableBase*>& stack = Level().CurrentPlayer()->Stacker()->Stacks();
        for (int i = 0; i < count; ++i)
            stack.push_back(
                Pool().GetFromPool(PrefabIds::PizzaBox).gameObject().GetComponent<StackableBase>());
    }
};

void ExpectNear(math::Color actual, math::Color expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "channel " << i;
}
}  // namespace

TEST_F(PizzaShopFixture, AFreshGameHasNoCourierAndTheSlotOpensOnlyWithItsArea) {
    ASSERT_TRUE(StartWithStaff({{"Luigi", false}, {"Maria", false}}));
    EXPECT_TRUE(Couriers().empty());
    EXPECT_EQ(Slot().areaToUnlock, Level().areas.at(1))
        << "the test town's slot waits for area 0, listed second";
    EXPECT_TRUE(SlotClosed());
    // The spot and the garage's staff tab both say what opens hiring.
    EXPECT_EQ(Slot().hireLabel->Text(), "Locked: Meadow");
    EXPECT_TRUE(Slot().hireLabel->gameObject().ActiveSelf());
    Text& reason = StaffReason();
    UpgradeUI& garage = *Manager().UIManager().upgradeUI;
    garage.OnShow();
    ASSERT_TRUE(garage.staffTabButton->Click());
    EXPECT_EQ(reason.GetText(), "Buy Meadow to hire couriers");

    // Sets the flag by hand instead of buying the area; the slot takes notice of it at the reset
    // below.
    Slot().areaToUnlock->isUnlocked = true;
    Slot().ResetBehaviour();  // as the area's unlock routine does

    EXPECT_TRUE(SlotOpen());
    EXPECT_EQ(Slot().hireMeCharacter->CurrentState(), "HireMe");
    EXPECT_EQ(Slot().hireLabel->Text(), "Hire");
    // The panel is closed and shown again so that it works out the reason anew.
    garage.OnHide();
    garage.OnShow();
    EXPECT_EQ(reason.GetText(), "Hire a courier at the shop first");
}

TEST_F(PizzaShopFixture, TheSlotStaysClosedOnceEveryoneIsHiredOrWhenThereIsNoStaffAtAll) {
    // Two ways to have nobody left to hire. An empty list also counts as everyone hired, since
    // there is no one in it who is not.
    for (const Staff& staff : {Staff{{"Luigi", true}, {"Maria", true}}, Staff{}}) {
        SCOPED_TRACE(staff.size());
        // Each case needs a game of its own, so the one before it is stopped first.
        StopGame();
        ASSERT_TRUE(StartWithStaff(staff, true));
        EXPECT_TRUE(Slot().areaToUnlock->isUnlocked);
        EXPECT_TRUE(Slot().CheckIsAllStaffsHired());
        EXPECT_TRUE(SlotClosed());
        EXPECT_FALSE(Slot().hireLabel->gameObject().ActiveSelf()) << "no sign over a closed spot";
    }
}

TEST_F(PizzaShopFixture, HiredCouriersStartAtTheirSpawnPointsAndANewHireAtTheFirst) {
    ASSERT_TRUE(StartWithStaff({{"Luigi", true}, {"Maria", false}, {"Tony", true}}, true));
    const std::vector<Structs::StaffProperty> hired = Shop().CheckUnlockedCouriers();
    ASSERT_EQ(hired.size(), 2u);
    EXPECT_EQ(hired[0].name, "Luigi");
    EXPECT_EQ(hired[1].name, "Tony");

    std::vector<Transform*> couriers = Couriers();
    ASSERT_EQ(couriers.size(), 2u);
    EXPECT_EQ(couriers[0]->Position(), Shop().courierSpawnPoints[0]->Position());
    // Spawn points go by place among the hired, not by place in the staff list: Tony is third on
    // the list but second hired, so he gets point 1.
    EXPECT_EQ(couriers[1]->Position(), Shop().courierSpawnPoints[1]->Position());
    EXPECT_TRUE(couriers[1]->gameObject().ActiveSelf());
    EXPECT_TRUE(SlotOpen());

    // The hire panel saves the entry as hired, then tells the shop.
    Level().staffData.staffDatas[1].isUnlocked = true;
    // The entry is already marked as hired at this point, so the slot finds no one left and
    // closes.
    Shop().UnlockCourier(Level().StaffData().staffDatas[1]);

    couriers = Couriers();
    ASSERT_EQ(couriers.size(), 3u);
    // A new hire starts at the first point, even as the third courier.
    EXPECT_EQ(couriers[2]->Position(), Shop().courierSpawnPoints[0]->Position());
    EXPECT_TRUE(SlotClosed()) << "the last hire closes the slot";
}

TEST_F(PizzaShopFixture, TheIndicatorShowsOnEntryWhetherTheRiderHadRoomForAnotherBox) {
    ASSERT_TRUE(StartWithStaff({}));
    const InteractionSpriteParameters& targets = Shop().indicator.interactionParameters;
    struct Case {
        int carried;
        math::Color expected;
    };
    // With a capacity of 2, carrying two boxes leaves no room and carrying one leaves room for
    // another.
    for (const Case& c : {Case{2, targets.enteredColorNotEnough}, Case{1, targets.enteredColorEnough}}) {
        SCOPED_TRACE(c.carried);
        Level().CurrentPlayer()->Stacker()->Stacks().clear();
        CarryBoxes(c.carried);
        Shop().PlayerEntered(true);
        // A second passes before each reading so that the color has settled on its target.
        StepSeconds(1);
        ExpectNear(Shop().indicator.interactionIndicatorSprite->Color(), c.expected);
        Shop().PlayerEntered(false);
        StepSeconds(1);
        ExpectNear(Shop().indicator.interactionIndicatorSprite->Color(), targets.exitColor);
    }
}

TEST_F(PizzaShopFixture, TheSlotShowsTheHirePanelAndStaysMarkedUntilTheRiderLeaves) {
    ASSERT_TRUE(StartWithStaff({{"Luigi", false}}, true));
    const GameObject& panel = *Manager().UIManager().pizzaShopHireUI->baseUI;
    // The panel must be hidden beforehand, or its being shown later would not prove that entering
    // opened it.
    ASSERT_FALSE(panel.ActiveSelf());
    const int pulses = haptics.PulseCount();

    Slot().PlayerEntered();
    EXPECT_TRUE(Slot().IsInside());
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(haptics.PulseCount(), pulses + 1);

    Slot().PlayerExited();
    // Being inside and the panel being open are separate states: leaving clears the first and
    // keeps the second.
    EXPECT_FALSE(Slot().IsInside());
    EXPECT_TRUE(panel.ActiveSelf()) << "leaving does not close the panel";
}
