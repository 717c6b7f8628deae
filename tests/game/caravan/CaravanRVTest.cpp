/*
 * Checks the RV's till, its money icons, its couriers and its hire slot in a running game.
 * Customers do not order under the default tuning, so the tests fill the till by writing
 * currentMoney and know its exact content. Collection is tried both through the rider standing in
 * the zone and by calling GetMoney directly, and IconFlights records when the icons set off. Waits
 * are counted in physics steps: one step short must change nothing, and the next step must act.
 */
#include "game/caravan/CaravanRV.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/caravan/CaravanRVSlot.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerTrigger.h"
#include "game/staff/CaravanRVCourierAI.h"
#include "game/staff/HireUI.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/caravan/CaravanFixture.h"

namespace {
// The test town's till.
constexpr int kCap = 4;

// When money icons set off on their flight to the counter: an icon starts when a hidden
// floating image is shown. Flights last 1 s, so over a shorter watch no image flies twice.
class IconFlights {
  public:
    // Images count as hidden at first, so one already in flight at the first Look would be taken
    // for a new start. The tests therefore create the watcher before they collect. It keeps a
    // reference to the display and must not outlive the game.
    explicit IconFlights(const EconomyUI& display)
        : display_(display), shown_(display.floatingImages.size()) {}

    // Notes the icons that started since the last look, at game time `now`.
    void Look(float now) {
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            const bool shown = display_.floatingImages[i]->gameObject().ActiveSelf();
            // Counts only the change from hidden to shown, so an icon seen in flight over many
            // frames gives one start.
            if (shown && !shown_[i]) starts.push_back(now);
            shown_[i] = shown;
        }
    }

    // Game times in rising order, one per icon; two icons that start in the same frame give the
    // same time twice.
    std::vector<float> starts;

  private:
    const EconomyUI& display_;
    std::vector<bool> shown_;
};

class CaravanRVTest : public CaravanFixture {
  protected:
    float Now() { return GetScene().GetTime().CurrentTime(); }
    float EarnByPizza() { return Level().GameSettings().moneyEarnByPizza; }
    float SlotWait() { return Level().GameSettings().SlotWaitDuration; }
    bool MarkerShown() { return RV().canGetMoneySprite->gameObject().ActiveSelf(); }
    IconFlights WatchIcons() { return IconFlights(*Manager().UIManager().economyUI); }
    // Watches for `seconds` of frames.
    void WatchFor(IconFlights& icons, float seconds) {
        // Catches an icon shown by the collection itself, before the first frame of the watch
        // would pass.
        icons.Look(Now());
        StepWatching(seconds, [&] { icons.Look(Now()); });
    }
    void ExpectTint(math::Color expected) {
        const math::Color actual = RV().indicator.interactionIndicatorSprite->Color();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "channel " << i;
    }
    // True only when the collider is off and the character is hidden. A false result therefore
    // says that at least one of them is still on, not that both are.
    bool SlotClosed() { return !Slot().col->Enabled() && !Slot().hireMeCharacter->gameObject().ActiveSelf(); }
};
}  // namespace

TEST_F(CaravanRVTest, AnOverfullPaymentIsCutToTheCapAtTheNextFrameAndShowsTheFullMarker) {
    ASSERT_TRUE(StartCaravan());
    // Ties kCap to the town's real till, since the numbers in these tests depend on it.
    ASSERT_EQ(RV().minimumMoneyToGet, kCap);
    RV().currentMoney = kCap - 1;
    Step();
    EXPECT_FALSE(MarkerShown());

    // 3 in the till and 3 paid make 6, and the next frame cuts that to 4. Until then the till may
    // hold more than its cap.
    RV().currentMoney += 3;  // a customer's payment
    Step();
    EXPECT_EQ(RV().currentMoney, kCap);
    EXPECT_TRUE(MarkerShown());
}

TEST_F(CaravanRVTest, EnteringWithAFullTillCollectsItAfterTheWaitAndFliesOneIconPerPizza) {
    ASSERT_TRUE(StartCaravan());
    RV().currentMoney = kCap;
    Step();
    const float before = Balance();
    // The till must be full before the rider enters: whether there is enough is settled on entry,
    // as the next test shows.
    Trigger().OnTriggerEnter(RVZone());
    // Gives the tint time to settle. These frames bring no stay events, so they do not count
    // towards the wait.
    Step(60);
    ExpectTint(RV().indicator.interactionParameters.enteredColorEnough);

    const int wait = StepsToExceed(SlotWait());
    // One step short of the wait, where nothing may have been paid yet.
    StandSteps(RVZone(), wait - 1);
    EXPECT_EQ(Balance(), before);
    IconFlights icons = WatchIcons();
    StandStep(RVZone());
    // A till of 4 at 5 each pays 20.
    EXPECT_EQ(Balance(), before + EarnByPizza() * kCap) << "the whole till at once";
    EXPECT_EQ(RV().currentMoney, 0);

    // Shorter than the 1 s flight, so no image can be used twice and be counted again.
    WatchFor(icons, 0.8f);
    ASSERT_EQ(icons.starts.size(), static_cast<std::size_t>(kCap));
    for (std::size_t i = 1; i < icons.starts.size(); ++i) {
        const float gap = icons.starts[i] - icons.starts[i - 1];
        EXPECT_GE(gap, CaravanRV::IconInterval - 1e-4f) << "icon " << i;
        // An icon can start only on a frame, so it may be up to one frame later than the interval
        // asks, but not earlier.
        EXPECT_LT(gap, CaravanRV::IconInterval + kFrameTime + 1e-4f) << "icon " << i;
    }
    EXPECT_FALSE(MarkerShown());
}

TEST_F(CaravanRVTest, EnteringBelowTheCapNeverCollectsUntilTheRiderComesBack) {
    ASSERT_TRUE(StartCaravan());
    RV().currentMoney = kCap - 1;
    Step();
    const float before = Balance();
    Trigger().OnTriggerEnter(RVZone());
    Step(60);
    ExpectTint(RV().indicator.interactionParameters.enteredColorNotEnough);

    RV().currentMoney = kCap;  // filled while the rider stands there
    Step();
    // Four full waits with a full till still pay nothing, because the rider entered when it held 3
    // of 4.
    StandSteps(RVZone(), 4 * StepsToExceed(SlotWait()));
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(RV().currentMoney, kCap);

    // Leaving and entering again makes the RV judge the till anew, and one ordinary wait is then
    // enough.
    Trigger().OnTriggerExit(RVZone());
    Trigger().OnTriggerEnter(RVZone());
    StandSteps(RVZone(), StepsToExceed(SlotWait()));
    EXPECT_EQ(Balance(), before + EarnByPizza() * kCap);
}

TEST_F(CaravanRVTest, ASecondCollectionStopsTheFirstIconSequence) {
    ASSERT_TRUE(StartCaravan());
    const float before = Balance();
    IconFlights icons = WatchIcons();
    RV().currentMoney = kCap;
    RV().GetMoney();
    WatchFor(icons, 0.15f);
    // Stops the first sequence halfway, with two of its four icons still to come.
    ASSERT_EQ(icons.starts.size(), 2u);

    RV().currentMoney = 2;
    RV().GetMoney();
    WatchFor(icons, 0.6f);
    // If the first sequence ran on, its last two icons would bring the count to 6.
    EXPECT_EQ(icons.starts.size(), 4u) << "two of the first, then only the second's two";
    // Stopping the icons costs no money: both collections are paid in full, 4 and 2 pizzas at 5
    // each, 30 together.
    EXPECT_EQ(Balance(), before + EarnByPizza() * (kCap + 2));
}

TEST_F(CaravanRVTest, CollectingAnEmptyTillCreditsNothingAndFliesNoIcon) {
    ASSERT_TRUE(StartCaravan());
    const float before = Balance();
    IconFlights icons = WatchIcons();
    RV().GetMoney();
    // Leaves time for an icon that set off late to be noticed.
    WatchFor(icons, 0.5f);
    EXPECT_EQ(Balance(), before);
    EXPECT_TRUE(icons.starts.empty());
}

TEST_F(CaravanRVTest, HiredCouriersStartAtTheirSpawnPointsFacingTheirWayAndANewHireAtTheFirst) {
    SaveRVStaff({true, true, false});
    ASSERT_TRUE(StartCaravan());
    std::vector<CaravanRVCourierAI*> couriers = RVCouriers();
    ASSERT_EQ(couriers.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const Transform& spawn = *RV().courierSpawnPoints[k];
        EXPECT_EQ(couriers[k]->transform().Position(), spawn.Position()) << k;
        // A yaw of 90 degrees turns the courier to face +x, the direction of the spawn points.
        EXPECT_NEAR(math::ToEuler(couriers[k]->transform().Rotation()).y, 90.0f, 1e-3f) << k;
        EXPECT_EQ(couriers[k]->StaffProperty().name, k == 0 ? "Luigi" : "Maria");
    }
    EXPECT_TRUE(Level().HiredCouriers().empty()) << "RV couriers join no list of the level";
    EXPECT_FALSE(SlotClosed());

    // The hire panel saves the entry as hired, then tells the RV.
    Level().caravanRVStaffData.staffDatas[2].isUnlocked = true;
    // The entry is marked first, so by the time of this call all three count as hired and the slot
    // can close.
    RV().UnlockCourier(Level().CaravanRVStaffData().staffDatas[2]);

    couriers = RVCouriers();
    ASSERT_EQ(couriers.size(), 3u);
    // The third courier starts at the first point, not the third: only couriers hired before the
    // start are spread over the points.
    EXPECT_EQ(couriers[2]->transform().Position(), RV().courierSpawnPoints[0]->Position());
    EXPECT_EQ(couriers[2]->StaffProperty().name, "Tony");
    EXPECT_TRUE(SlotClosed()) << "the last hire closes the slot";
}

TEST_F(CaravanRVTest, TheSlotIsClosedWhenEveryoneIsHiredAtStartOrThereIsNoStaffAtAll) {
    struct Case {
        const char* name;
        std::vector<bool> rvStaff;
        bool emptyTemplate;
    };
    // The empty record first: the other case writes its save before starting.
    for (const Case& c : {Case{"no staff", {}, true}, Case{"all hired", {true, true, true}, false}}) {
        SCOPED_TRACE(c.name);
        // Ends the game of the previous pass, so that each case starts its own; the settings and
        // the save are read at the start.
        StopGame();
        if (!c.rvStaff.empty()) SaveRVStaff(c.rvStaff);
        ASSERT_TRUE(StartCaravan({}, [&c](SettingsAssets& a) {
            if (c.emptyTemplate) a.gameSettings.staffProperties.staffDatas = {};
        }));
        // With no entries there is nobody left to hire, so an empty record counts as fully hired.
        EXPECT_TRUE(Slot().CheckIsAllStaffsHired());
        EXPECT_TRUE(SlotClosed());
    }
}

TEST_F(CaravanRVTest, StandingOnTheOpenSlotOpensTheRVHirePanelOnceUntilTheRiderLeaves) {
    ASSERT_TRUE(StartCaravan());
    EXPECT_EQ(Slot().hireMeCharacter->CurrentState(), "HireMe");
    HireUI& panel = *Manager().UIManager().caravanRVHireUI;
    const int wait = StepsToExceed(SlotWait());

    Trigger().OnTriggerEnter(SlotZone());
    StandSteps(SlotZone(), wait - 1);
    EXPECT_FALSE(panel.baseUI->ActiveSelf());
    StandStep(SlotZone());
    EXPECT_TRUE(panel.baseUI->ActiveSelf());
    EXPECT_TRUE(Slot().IsInside());

    panel.ClosePanelButton_OnClick();
    // Twice the wait would open the panel again if the slot began a new charge while the rider is
    // inside.
    StandSteps(SlotZone(), 2 * wait);
    EXPECT_FALSE(panel.baseUI->ActiveSelf()) << "not again while the rider stays";
    Trigger().OnTriggerExit(SlotZone());
    EXPECT_FALSE(Slot().IsInside());
}

TEST_F(CaravanRVTest, TheRVHirePanelHiresAnRVCourierAtTheFirstSpawnPointForItsOwnPrice) {
    ASSERT_TRUE(StartCaravan({}, [](SettingsAssets& a) {
        a.gameSettings.rvstaffUnlockPrices = {30, 60, 90};
    }));
    // Earning the difference brings the balance to exactly the first price of 30, so a hire at any
    // other price could not leave 0.
    Economy().EarnCurrency(CurrencyType::Money, 30.0f - Balance());
    HireUI& panel = *Manager().UIManager().caravanRVHireUI;
    // Opened directly, without standing on the slot, as only the purchase is under test.
    panel.Show();
    panel.UpgradeButton_OnClick();

    EXPECT_EQ(Balance(), 0.0f);
    EXPECT_TRUE(Level().CaravanRVStaffData().staffDatas[0].isUnlocked);
    // The shop's staff has its own record, and hiring for the RV must not touch it.
    EXPECT_FALSE(Level().StaffData().staffDatas[0].isUnlocked);
    const std::vector<CaravanRVCourierAI*> couriers = RVCouriers();
    ASSERT_EQ(couriers.size(), 1u);
    EXPECT_EQ(couriers[0]->transform().Position(), RV().courierSpawnPoints[0]->Position());
}
