/*
 * Checks how an area of the town is sold and opened: its price and look at the start, the check of
 * the player's money, the unlock, and what a restart brings back. Unlock works in two stages that
 * the tests keep apart. The record changes and is saved at once, while the colliders, the price
 * views, the business's materials and the hire slot change when a two-second clip ends. Tests
 * therefore look just before and just after that moment by stepping game time.
 */
#include "game/town/Area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraFollower.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/player/JoystickInput.h"
#include "game/player/PlayerController.h"
#include "game/town/PizzaShopSlot.h"
#include "game/town/UnlockPop.h"
#include "tests/game/GameFixture.h"

namespace {

// The test town's areas: "Square" (id 2) unlocked as placed, "Meadow" (id 0) and "Grove" (id 1)
// locked. Prices by id: 0 -> 300, 1 -> 1500, 2 -> 0.
class AreaTest : public GameFixture {
  protected:
    bool Start() {
        return StartGame([](SettingsAssets& assets) {
            // The index is the area's id, not its place in the town's list: id 1, "Grove", costs
            // 1500.
            assets.gameSettings.areaUnlockPricesByIds = {300, 1500, 0};
        });
    }
    // Throws on an unknown name so that it can return a reference. GoogleTest reports the
    // exception as a failure of the running test.
    Area& AreaNamed(const std::string& name) {
        for (Area* area : Level().Areas())
            if (area->Name == name) return *area;
        throw std::logic_error("no area " + name);
    }
    static bool Shown(const Component* part) { return part->gameObject().ActiveSelf(); }
    // Every look of the locked state, and the two colliders, agree with `locked`.
    static void ExpectLockedLook(const Area& area, bool locked) {
        EXPECT_EQ(area.lockGo->ActiveSelf(), locked) << area.Name;
        EXPECT_EQ(Shown(area.unlockPriceText), locked) << area.Name;
        EXPECT_EQ(Shown(area.unlockPriceSprite), locked) << area.Name;
        EXPECT_EQ(area.indicator.interactionIndicatorTransform->gameObject().ActiveSelf(), locked)
            << area.Name;
        // The main collider is the barrier: solid while the area is locked, and a trigger that
        // lets the rider pass once it is open. The unlock collider works the other way round and
        // is enabled only while there is something to buy.
        EXPECT_EQ(area.mainCollider->IsTrigger(), !locked) << area.Name;
        EXPECT_EQ(area.unlockCollider->Enabled(), locked) << area.Name;
    }
};

}  // namespace

TEST_F(AreaTest, StartsFromItsRecordWithThePriceOfItsIdAndTheLookOfItsState) {
    ASSERT_TRUE(Start());
    const struct {
        const char* name;
        int id;
        bool unlocked;
        int price;
        const char* label;
    } cases[] = {
        {"Square", 2, true, 0, "0"}, {"Meadow", 0, false, 300, "300"}, {"Grove", 1, false, 1500, "1.5K"}};
    for (const auto& c : cases) {
        const Area& area = AreaNamed(c.name);
        EXPECT_EQ(area.id, c.id) << c.name;
        EXPECT_EQ(area.isUnlocked, c.unlocked) << c.name;
        // The live field and the record are compared separately, since either could be right
        // without the other.
        EXPECT_EQ(area.AreaData().isUnlocked, c.unlocked) << c.name;
        EXPECT_EQ(area.unlockPrice, c.price) << c.name;
        EXPECT_EQ(area.unlockPriceText->Text(), c.label) << c.name;
        ExpectLockedLook(area, !c.unlocked);
    }
}

TEST_F(AreaTest, ExactlyThePriceIsEnoughAndOneLessIsNot) {
    ASSERT_TRUE(Start());
    Area& meadow = AreaNamed("Meadow");
    Economy().EarnCurrency(CurrencyType::Money, 299);
    meadow.PlayerEntered(true);
    EXPECT_TRUE(meadow.indicator.isPlayerEntered);
    EXPECT_FALSE(meadow.IsPlayersContentEnough());
    // 299 + 1 reaches the price of 300 exactly, which has to count as enough.
    Economy().EarnCurrency(CurrencyType::Money, 1);
    // Entered again after the money changes, so the result does not depend on whether the check is
    // made on entering or on asking.
    meadow.PlayerEntered(true);
    EXPECT_TRUE(meadow.IsPlayersContentEnough());
    meadow.PlayerEntered(false);
    EXPECT_FALSE(meadow.indicator.isPlayerEntered);
}

TEST_F(AreaTest, UnlockSavesAtOncePulsesAndOpensTheAreaAfterTheTwoSecondClip) {
    ASSERT_TRUE(Start());
    Area& meadow = AreaNamed("Meadow");
    const int pulses = haptics.PulseCount();
    meadow.Unlock();

    // Checked before any frame is stepped, as are the file and the pulse: leaving the game during
    // the clip must not lose the purchase.
    EXPECT_TRUE(meadow.isUnlocked);
    EXPECT_EQ(
        ReadSave("/AreaDataId0.json"),
        "{\n  \"id\": 0,\n  \"Name\": \"Meadow\",\n  \"isUnlocked\": true,\n  \"Initialized\": true\n}");
    EXPECT_EQ(haptics.PulseCount(), pulses + 1);
    EXPECT_EQ(meadow.unlockAnimation->PlayingClip(), "BuildingUnlock");

    // The lock stays while the clip plays.
    StepSeconds(1.9f);
    ExpectLockedLook(meadow, true);
    StepSeconds(0.2f);
    ExpectLockedLook(meadow, false);
}

TEST_F(AreaTest, BuyingTheAreaThatHoldsTheHireSlotOpensTheSlotWithTheViews) {
    ASSERT_TRUE(Start());
    Area& meadow = AreaNamed("Meadow");
    PizzaShopSlot& slot = *meadow.pizzaShopSlot;
    // The area and the pizza shop have to refer to the same slot object, or opening the area would
    // open a slot the shop knows nothing of.
    ASSERT_EQ(&slot, Town().pizzaShop.slot.object->GetComponent<PizzaShopSlot>());
    EXPECT_EQ(AreaNamed("Grove").pizzaShopSlot, nullptr);
    // Open means both parts together: a collider that can be entered and a visible character.
    const auto open = [&] { return slot.col->Enabled() && slot.hireMeCharacter->gameObject().ActiveSelf(); };
    EXPECT_FALSE(open());

    meadow.Unlock();
    StepSeconds(1.9f);
    EXPECT_FALSE(open());
    StepSeconds(0.2f);
    EXPECT_TRUE(open());
    EXPECT_EQ(slot.hireMeCharacter->CurrentState(), "HireMe");
}

// The business an area holds (the picnic in Meadow, the caravan RV in Grove) wears the locked
// material while the area is for sale and its own look from the moment the area opens, with a
// burst of confetti from the pad and the unlock sound.
TEST_F(AreaTest, ItsBusinessIsGreyedUntilTheAreaOpensWithAPop) {
    ASSERT_TRUE(Start());
    Area& meadow = AreaNamed("Meadow");
    const std::string& locked = Level().GameSettings().lockedMat;
    std::vector<MeshRenderer*> parts;
    Town().picnicCaravan.object->GetComponentsInChildren(parts, true);
    // Needed because all_of and none_of are both true for an empty list, so without any parts the
    // checks below would pass and prove nothing.
    ASSERT_FALSE(parts.empty());
    const auto greyed = [&] {
        // Compares the name of the first material of each part; further materials are not looked
        // at.
        return std::ranges::all_of(parts, [&locked](const MeshRenderer* part) {
            return part->SharedMaterials().front()->name == locked;
        });
    };
    const auto own = [&] {
        return std::ranges::none_of(parts, [&locked](const MeshRenderer* part) {
            return part->SharedMaterials().front()->name == locked;
        });
    };
    EXPECT_TRUE(greyed());

    meadow.Unlock();
    StepSeconds(1.9f);
    EXPECT_TRUE(greyed());
    // The sound belongs to the opening and not to the purchase, so nothing has been requested
    // while the clip still plays.
    EXPECT_EQ(Manager().AudioManager().CountsOf("unlock").requested, 0);
    StepSeconds(0.2f);
    EXPECT_TRUE(own());
    EXPECT_TRUE(meadow.unlockPop->burst->IsPlaying());
    EXPECT_EQ(Manager().AudioManager().CountsOf("unlock").requested, 1);
}

TEST_F(AreaTest, ARestartBringsABoughtAreaUpUnlockedWithNoClipAndNoShow) {
    ASSERT_TRUE(Start());
    AreaNamed("Meadow").Unlock();
    // A single frame, so the game stops long before the clip could end and the second start has
    // just the saved record to go by.
    Step();
    StopGame();

    ASSERT_TRUE(Start());
    Area& meadow = AreaNamed("Meadow");
    EXPECT_TRUE(meadow.isUnlocked);
    ExpectLockedLook(meadow, false);
    EXPECT_FALSE(meadow.unlockAnimation->IsPlaying());
    // The pizza shop's own start opens the slot.
    EXPECT_TRUE(meadow.pizzaShopSlot->col->Enabled());
    // Leaves time for a camera show that would begin late, which a check right after the start
    // would miss.
    StepSeconds(3.0f);
    EXPECT_FALSE(Manager().cam->showingObject);
    EXPECT_TRUE(Manager().cam->queuedShows.empty());
}

TEST_F(AreaTest, TheBarrierStopsTheRiderWhileLockedAndLetsItThroughOnceOpen) {
    ASSERT_TRUE(Start());
    // Meadow's ground runs from z = -10 to -30; the rider rides toward -z beside its unlock pad.
    Transform& rider = Level().CurrentPlayer()->transform();
    rider.SetPosition({-25, 0, 0});
    FindOnScreenJoystick(GetScene())->SetAxesOverride(0.0f, 1.0f);
    StepSeconds(3.0f);
    // The two bounds belong together: the rider stays short of the edge at -10, and being past -5
    // proves that it rode up to the barrier and did not simply stand still at 0.
    EXPECT_GT(rider.Position().z, -10.0f);
    EXPECT_LT(rider.Position().z, -5.0f);

    AreaNamed("Meadow").Unlock();
    // The clip, the area's view and the slot's, then the rider steers again.
    StepSeconds(2.0f + 2.0f + 4.2f + 0.1f);
    // The joystick override is still in force, so the rider goes on by itself, and a position
    // beyond -12 lies clearly inside the area and not just at its edge.
    StepSeconds(2.0f);
    EXPECT_LT(rider.Position().z, -12.0f);
}
