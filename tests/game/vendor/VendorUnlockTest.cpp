/*
 * Checks a vendor's way from for sale to bought: what it shows while locked, what a purchase
 * changes and when, and what a restart keeps. Each test starts the game through the fixture, steps
 * its clock by frames or seconds, then reads the vendor's live objects and the save files. The
 * for-sale look is read as one snapshot of flags, so each timing check compares the whole look
 * against fully shown or fully gone. Stepped times add up within a test, so inserting a step
 * shifts the later checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/GameObject.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/town/Area.h"
#include "game/town/LockedLook.h"
#include "game/vendor/VendorAI.h"
#include "game/vendor/VendorAnimatorController.h"
#include "tests/game/vendor/VendorFixture.h"

namespace {

class VendorUnlockTest : public VendorFixture {
  protected:
    // What shows the vendor as for sale, in the order SetVisuals switches it.
    struct ForSale {
        bool lock, indicator, price, priceSprite, zone, kinematic, greyed;
        bool operator==(const ForSale&) const = default;
    };
    // A half-switched look equals neither constant, so one flag lagging behind the others fails
    // the comparison.
    static constexpr ForSale kShown{true, true, true, true, true, true, true};
    static constexpr ForSale kGone{false, false, false, false, false, false, false};

    ForSale Visuals() {
        VendorAI& v = Vendor();
        // The values fill ForSale by position and all are bool, so a swapped pair would still
        // compile; keep this order equal to the declaration's.
        return {v.lockGo->ActiveSelf(),
                v.indicator.interactionIndicatorTransform->gameObject().ActiveSelf(),
                v.unlockPriceText->gameObject().ActiveSelf(),
                v.unlockPriceSprite->gameObject().ActiveSelf(),
                v.unlockCollider->Enabled(),
                v.rb->IsKinematic(),
                Greyed()};
    }
    // Every part of the vendor's look wears the settings' locked material.
    bool Greyed() {
        std::vector<MeshRenderer*> parts;
        Vendor().lockedLook->gameObject().GetComponentsInChildren(parts, true);
        const std::string& locked = Level().GameSettings().lockedMat;
        // all_of is true for an empty range, so without the emptiness check a look with no
        // renderers would count as greyed.
        return !parts.empty() && std::ranges::all_of(parts, [&locked](const MeshRenderer* part) {
            return std::ranges::all_of(part->SharedMaterials(),
                                       [&locked](const auto& m) { return m->name == locked; });
        });
    }
    const std::string& AnimationState() { return Vendor().animatorController->animator->CurrentState(); }
    bool Walking() { return Vendor().agent->HasPath(); }
    // Within what a second of easing leaves of the way.
    static bool Near(math::Color a, math::Color b) { return glm::distance(a, b) < 1e-3f; }
    glm::vec3 FirstWaypoint() { return Level().GameSettings().vendorWaypointsInWorldSpace.front(); }
};

TEST_F(VendorUnlockTest, AFreshSaveHasNoVendorFileAndShowsTheVendorForSaleAtItsPrice) {
    ASSERT_TRUE(StartLocked([](SettingsAssets& a) { a.gameSettings.vendorUnlockPrice = 1250; }));
    Step(30);
    EXPECT_FALSE(Vendor().isUnlocked);
    EXPECT_EQ(Visuals(), kShown);
    EXPECT_EQ(Vendor().unlockPrice, 1250);
    // 1250 is 1.25 thousand, and the label shows one decimal without lifting it to 1.3K.
    EXPECT_EQ(Vendor().unlockPriceText->Text(), "1.2K");
    EXPECT_FALSE(Walking());
    EXPECT_NE(AnimationState(), VendorAI::PushState);
    for (const std::string& file : SaveFiles()) EXPECT_NE(file, "VendorData.json");
}

TEST_F(VendorUnlockTest, BuyingSavesAtOnceHidesTheLockAfterOnePointThreeSecondsAndWalksAfterTwo) {
    ASSERT_TRUE(StartLocked());
    Step();
    // Taken before the purchase, so the later check counts just the pulse the purchase adds,
    // whatever came earlier.
    const int pulses = haptics.PulseCount();
    Vendor().Unlock();
    // Bought from the first moment: the record is on disk and the rider's zone sees it sold.
    EXPECT_TRUE(Vendor().isUnlocked);
    // Read with no step in between: the record has to be written inside Unlock itself, not on a
    // later frame.
    EXPECT_EQ(ReadSave(kVendorFile), kUnlockedRecord);
    EXPECT_EQ(Level().VendorData().isUnlocked, true);
    EXPECT_EQ(haptics.PulseCount(), pulses + 1);
    EXPECT_EQ(Vendor().unlockAnimation->PlayingClip(), VendorAI::UnlockClip);

    // The two steps bracket the 1.3 s mark: at 1.25 s everything still shows, at 1.35 s everything
    // is gone.
    StepSeconds(1.25f);
    EXPECT_EQ(Visuals(), kShown);
    StepSeconds(0.1f);
    EXPECT_EQ(Visuals(), kGone);
    EXPECT_FALSE(Walking());
    // The reference for both distance checks below: no movement up to 1.9 s, then more than one
    // unit by 3.05 s.
    const glm::vec3 standing = VendorPosition();

    StepSeconds(0.55f);  // 1.9 s after the purchase
    EXPECT_FALSE(Walking());
    EXPECT_NE(AnimationState(), VendorAI::PushState);
    EXPECT_LT(glm::distance(VendorPosition(), standing), 1e-4f) << "it stands still until the walk";
    // Reaches 2.05 s, just past the two-second mark.
    StepSeconds(0.15f);
    EXPECT_TRUE(Walking());
    EXPECT_EQ(AnimationState(), VendorAI::PushState);
    EXPECT_EQ(Vendor().targetPosition, FirstWaypoint());
    StepSeconds(1.0f);
    EXPECT_GT(glm::distance(VendorPosition(), standing), 1.0f);
}

TEST_F(VendorUnlockTest, ThePurchaseSurvivesARestartAndTheVendorWalksFromWaypointZeroAtOnce) {
    ASSERT_TRUE(StartLocked());
    Vendor().Unlock();
    // Long enough for the walk to have begun, so the saved game is that of a vendor already under
    // way.
    StepSeconds(3.0f);
    StopGame();

    // The second start keeps the save folder's record, so the vendor comes up bought.
    ASSERT_TRUE(StartLocked());
    EXPECT_TRUE(Vendor().isUnlocked);
    // Checked before any step: a loaded purchase skips the 1.3 s delay that a fresh one has.
    EXPECT_EQ(Visuals(), kGone);
    EXPECT_EQ(Vendor().waypointIndex, 0);
    EXPECT_EQ(Vendor().targetPosition, FirstWaypoint());
    Step();
    EXPECT_TRUE(Walking());
    EXPECT_EQ(AnimationState(), VendorAI::PushState);
    EXPECT_EQ(ReadSave(kVendorFile), kUnlockedRecord);
}

TEST_F(VendorUnlockTest, TheIndicatorKeepsTheColourOfEntryWhileMoneyComesInUntilTheRiderEntersAgain) {
    ASSERT_TRUE(StartLocked([](SettingsAssets& a) { a.gameSettings.vendorUnlockPrice = 100; }));
    const InteractionSpriteParameters& targets = Vendor().indicator.interactionParameters;
    // Were the two colours equal, the checks below could not tell a kept colour from a changed
    // one.
    ASSERT_NE(targets.enteredColorEnough, targets.enteredColorNotEnough);
    SpriteRenderer& sprite = *Vendor().indicator.interactionIndicatorSprite;

    Vendor().PlayerEntered(true);
    StepSeconds(1.0f);
    EXPECT_FALSE(Vendor().IsPlayersContentEnough());
    EXPECT_TRUE(Near(sprite.Color(), targets.enteredColorNotEnough));

    // Brings in the whole price of 100 while the rider is still inside the zone.
    Economy().EarnCurrency(CurrencyType::Money, 100.0f);
    StepSeconds(1.0f);
    // The second of stepping gives a wrongly started colour change time to show.
    EXPECT_TRUE(Near(sprite.Color(), targets.enteredColorNotEnough));

    Vendor().PlayerEntered(false);
    StepSeconds(1.0f);
    EXPECT_TRUE(Near(sprite.Color(), targets.exitColor));
    // Only this new entry weighs the money again, so the colour now turns to the one for enough.
    Vendor().PlayerEntered(true);
    StepSeconds(1.0f);
    EXPECT_TRUE(Vendor().IsPlayersContentEnough());
    EXPECT_TRUE(Near(sprite.Color(), targets.enteredColorEnough));
}

// The test town lists area 2 first, then 0 and 1.
TEST_F(VendorUnlockTest, TheVendorHoldsTheFirstAreasRecordAsThatAreaLoadedItWhateverItsId) {
    // Written before the start, because the area's record is read while the game loads.
    WriteSave("/AreaDataId2.json",
              "{\n  \"id\": 2,\n  \"Name\": \"Old Square\",\n  \"isUnlocked\": true,\n"
              "  \"Initialized\": true\n}");
    ASSERT_TRUE(StartLocked());
    // The premise of the test: the first area's id is not 0, so a vendor that looked up id 0
    // instead of the first entry would be caught.
    ASSERT_EQ(Level().Areas().front()->id, 2);
    EXPECT_EQ(Vendor().areaData.id, 2);
    EXPECT_EQ(Vendor().areaData.Name, "Old Square");
    EXPECT_EQ(Vendor().areaData, Level().Areas().front()->AreaData());
}

}  // namespace
