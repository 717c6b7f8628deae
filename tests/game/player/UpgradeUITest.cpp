/*
 * Checks the upgrade panel from the rider's side: its tabs, the level rows, the motorcycle cards
 * and the way a purchase reaches the rider. Start replaces the prices and level tables with small
 * numbers, SetBalance fixes the money, and a test then clicks a button or calls the handler behind
 * it. Results are read back from several places, among them the labels, the live rider, the
 * level's player data and the saved JSON, because a purchase has to keep them in step. OnShow
 * draws the panel, so tests that read a label before buying call it after setting the balance. The
 * last test adds a row to the settings table and expects the panel to lay it out and sell it
 * without further code.
 */
#include "game/player/UpgradeUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameSettings.h"
#include "game/data/MotorcycleProperties.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerTrigger.h"
#include "game/ui/UIManager.h"
#include "tests/game/player/DeliveryFixture.h"

namespace {

// Rows of the default levelUpgrades table.
constexpr std::size_t kPlayerCapacityRow = 0;
constexpr std::size_t kPlayerChargeSpeedRow = 1;
constexpr std::size_t kStaffCapacityRow = 2;
// These values are positions in levelUpgrades and are passed to LevelUpgrade_OnClick as they are,
// so a change in the table's order has to be repeated here.
constexpr std::size_t kStaffChargeSpeedRow = 3;

constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// The test town with four capacity levels (3, 5, 7, 9 boxes for 10, 20 and 40) and four
// charge-speed levels (for 5, 15 and 25); the motorcycles are the content's: "Chopper" 900,
// "Racing" 2200, "Vespa" owned and ridden.
class UpgradeUITest : public DeliveryFixture {
  protected:
    // The tables are replaced before the game starts, since the panel takes its number of marks
    // from them.
    bool Start() {
        return StartGame([](SettingsAssets& a) {
            GameSettings& s = a.gameSettings;
            s.playerStackCapacitiesByLevel = {3, 5, 7, 9};
            // Entry n is the price of reaching level n, so entry 0 belongs to the level the rider
            // starts with and is not charged: at level 0 the label shows entry 1, which is 10.
            s.playerCapacityUpgradePrices = {0, 10, 20, 40};
            s.playerChargeSpeedsByLevel = {0.3f, 0.25f, 0.2f, 0.15f};
            s.playerChargeSpeedUpgradePrices = {0, 5, 15, 25};
            s.playerUpgradeShowServeThreshold = 1000;
        });
    }

    UpgradeUI& Panel() { return *Manager().UIManager().upgradeUI; }
    float Balance() { return Economy().CurrencyAmounts.at(CurrencyType::Money); }
    // Spends what is there before earning, so that a test gets exactly the amount whatever the
    // balance was before.
    void SetBalance(float amount) {
        Economy().ForegoCurrency(CurrencyType::Money, Balance());
        Economy().EarnCurrency(CurrencyType::Money, amount);
    }
    // Counts the active marks. A row at level n shows n + 1 of them, so level 0 gives 1 and the
    // top level 3 gives 4.
    static int MarksShown(const ContainerGroup& group) {
        int shown = 0;
        for (const GameObject* tick : group.ticks) shown += tick->ActiveSelf() ? 1 : 0;
        return shown;
    }
    static float LabelX(const Text& label) { return label.rectTransform().AnchoredPosition().x; }
    static float LabelWidth(const Text& label) { return label.rectTransform().SizeDelta().x; }
    // Reads the motorcycle from the live rider and not from the saved record, so a test can tell a
    // real change of ride from one that was merely written down.
    const std::string& Riding() { return Rider().MotorcycleProperties()->MotorcycleName; }
    // The level, not a number of boxes: level 1 stands for 5 boxes in this fixture's table.
    int Capacity() { return Level().PlayerData().currentStackCapacityLevel; }
};

TEST_F(UpgradeUITest, StartsHiddenOnThePlayerPageWithEveryButtonWired) {
    ASSERT_TRUE(Start());
    UpgradeUI& panel = Panel();
    EXPECT_EQ(panel.gameObject().Name(), "UpgradeUI");
    EXPECT_FALSE(panel.baseUI->ActiveSelf());
    EXPECT_TRUE(panel.gameObject().ActiveSelf()) << "only baseUI is hidden";
    EXPECT_TRUE(panel.playerPage->ActiveSelf());
    EXPECT_FALSE(panel.staffPage->ActiveSelf());
    // Exactly one listener matters in both directions: with none a click does nothing, and with
    // two a single click would run the purchase twice.
    for (const Button* button :
         {panel.closePanelButton, panel.playerTabButton, panel.staffTabButton,
          panel.LevelGroup("PlayerCapacityGroup")->upgradeButton,
          panel.LevelGroup("PlayerChargeSpeedGroup")->upgradeButton,
          panel.LevelGroup("StaffCapacityGroup")->upgradeButton,
          panel.LevelGroup("StaffChargeSpeedGroup")->upgradeButton, panel.Chopper.upgradeButton,
          panel.Racing.upgradeButton, panel.Vespa.upgradeButton})
        EXPECT_EQ(button->onClick.ListenerCount(), 1u) << button->gameObject().Name();
    EXPECT_EQ(panel.LevelGroup("PlayerCapacityGroup")->ticks.size(), 4u) << "one mark per level";
}

TEST_F(UpgradeUITest, TheOpenTabSurvivesClosingAndReopening) {
    ASSERT_TRUE(Start());
    UpgradeUI& panel = Panel();
    // Closing hides baseUI and leaves the pages' own active flags as they are, so the second
    // OnShow has to come back to the staff page and not to the player page of a fresh panel.
    panel.OnShow();
    EXPECT_TRUE(panel.staffTabButton->Click());
    EXPECT_TRUE(panel.staffPage->ActiveSelf());
    EXPECT_FALSE(panel.playerPage->ActiveSelf());
    EXPECT_TRUE(panel.closePanelButton->Click());
    EXPECT_FALSE(panel.baseUI->ActiveSelf());
    panel.OnShow();
    EXPECT_TRUE(panel.staffPage->ActiveSelf());
    EXPECT_TRUE(panel.playerTabButton->Click());
    EXPECT_TRUE(panel.playerPage->ActiveSelf());
    EXPECT_FALSE(panel.staffPage->ActiveSelf());
}

TEST_F(UpgradeUITest, AtLevelZeroOneMarkShowsAndTheFirstPriceIsGreenOnlyWhenCovered) {
    ASSERT_TRUE(Start());
    const ContainerGroup& group = *Panel().LevelGroup("PlayerCapacityGroup");
    // One below the first price of 10, then exactly 10 further down: a balance equal to the price
    // counts as covered.
    SetBalance(9);
    Panel().OnShow();
    EXPECT_EQ(MarksShown(group), 1);
    EXPECT_TRUE(group.ticks[0]->ActiveSelf());
    EXPECT_EQ(group.upgradeText->GetText(), "10");
    EXPECT_EQ(group.upgradeText->Color(), kRed);
    SetBalance(10);
    // Drawn again after the balance changes, so the test does not depend on an open panel
    // following the money by itself.
    Panel().OnShow();
    EXPECT_EQ(group.upgradeText->Color(), kGreen);
    EXPECT_TRUE(group.moneyImage->gameObject().ActiveSelf());
    EXPECT_EQ(Panel().LevelGroup("PlayerChargeSpeedGroup")->upgradeText->GetText(), "5");
}

TEST_F(UpgradeUITest, CapacityLevelsCostEntriesOneTwoThreeUntilMaxAndTheLastLeavesZero) {
    ASSERT_TRUE(Start());
    UpgradeUI& panel = Panel();
    const ContainerGroup& group = *panel.LevelGroup("PlayerCapacityGroup");
    // The sum of the three prices, 10 + 20 + 40, so the balance runs 70, 60, 40, 0 and the last
    // level is paid for with nothing left over.
    SetBalance(70);
    panel.OnShow();
    // Taken while the label still shows a price, before the top level moves it.
    const float authoredX = LabelX(*group.upgradeText);

    const float balances[] = {60, 40, 0};
    const char* nextPrices[] = {"20", "40", "MAX"};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(group.upgradeButton->Click());
        EXPECT_EQ(Capacity(), level);
        EXPECT_FLOAT_EQ(Balance(), balances[level - 1]);
        EXPECT_EQ(MarksShown(group), level + 1);
        EXPECT_EQ(group.upgradeText->GetText(), nextPrices[level - 1]);
        // The file is read inside the loop because each level has to be on disk right after its
        // own purchase, not just at the end.
        EXPECT_NE(ReadSave("PlayerData.json").find("\"currentStackCapacityLevel\": " + std::to_string(level)),
                  std::string::npos);
    }
    EXPECT_EQ(MarksShown(group), 4);
    EXPECT_EQ(group.upgradeText->Color(), kWhite);
    EXPECT_FALSE(group.moneyImage->gameObject().ActiveSelf());
    EXPECT_FALSE(group.upgradeButton->Interactable());
    EXPECT_FLOAT_EQ(LabelX(*group.upgradeText), UpgradeUI::MaxLabelX);
    // Keeps the position check above meaningful: if the label had started at MaxLabelX, that check
    // would pass without any move.
    EXPECT_NE(authoredX, UpgradeUI::MaxLabelX);

    SetBalance(1000);
    EXPECT_FALSE(group.upgradeButton->Click()) << "the button no longer responds";
    // Skips the disabled button, so the handler itself has to stop at the last level. Level 3 is
    // the last index of the four-entry tables, and a purchase from there would read past their
    // end.
    panel.LevelUpgrade_OnClick(kPlayerCapacityRow);  // reaching the bound anyway
    EXPECT_EQ(Capacity(), 3);
    EXPECT_FLOAT_EQ(Balance(), 1000);
    panel.OnShow();
    EXPECT_EQ(group.upgradeText->GetText(), "MAX") << "the top level stays drawn as such";
    EXPECT_FALSE(group.upgradeButton->Interactable());
}

TEST_F(UpgradeUITest, TheChargeSpeedUpgradeRaisesItsOwnLevelOnly) {
    ASSERT_TRUE(Start());
    // Pays for the first charge-speed level exactly, which leaves 0 and turns the next price of 15
    // red. The capacity level next to it has to stay at 0, since the two rows raise different
    // fields of the same record.
    SetBalance(5);
    Panel().OnShow();
    EXPECT_TRUE(Panel().LevelGroup("PlayerChargeSpeedGroup")->upgradeButton->Click());
    EXPECT_EQ(Level().PlayerData().currentChargeSpeedLevel, 1);
    EXPECT_EQ(Capacity(), 0);
    EXPECT_FLOAT_EQ(Balance(), 0);
    EXPECT_EQ(MarksShown(*Panel().LevelGroup("PlayerChargeSpeedGroup")), 2);
    EXPECT_EQ(Panel().LevelGroup("PlayerChargeSpeedGroup")->upgradeText->GetText(), "15");
    EXPECT_EQ(Panel().LevelGroup("PlayerChargeSpeedGroup")->upgradeText->Color(), kRed);
}

TEST_F(UpgradeUITest, TooLittleMoneyPulsesForALevelAndDoesNothingAtAllForAMotorcycle) {
    ASSERT_TRUE(Start());
    // Below both first prices, 10 for capacity and 5 for charge speed, so the two calls that
    // follow are both refused.
    SetBalance(4.5f);
    const std::string savedBefore = ReadSave("PlayerData.json");
    int pulses = haptics.PulseCount();

    Panel().LevelUpgrade_OnClick(kPlayerCapacityRow);
    Panel().LevelUpgrade_OnClick(kPlayerChargeSpeedRow);
    // One pulse for each refused level. The motorcycle below is refused without a pulse, and the
    // counter is read again before that call to keep the two cases apart.
    EXPECT_EQ(haptics.PulseCount(), pulses + 2);
    EXPECT_EQ(Capacity(), 0);
    EXPECT_FLOAT_EQ(Balance(), 4.5f);

    // One below the Chopper's price of 900.
    SetBalance(899);
    pulses = haptics.PulseCount();
    Panel().MotorcycleUpgrade_OnClick("Chopper");
    EXPECT_EQ(haptics.PulseCount(), pulses);
    EXPECT_FLOAT_EQ(Balance(), 899);
    EXPECT_EQ(Riding(), "Vespa");
    EXPECT_FALSE(Level().PlayerData().motorcycleData.motorcycleDatas[0].isUnlocked);
    EXPECT_EQ(ReadSave("PlayerData.json"), savedBefore);
    // This test never calls OnShow, so baseUI could be active here only if a refused purchase had
    // opened the panel.
    EXPECT_FALSE(Panel().baseUI->ActiveSelf()) << "no redraw either";
}

TEST_F(UpgradeUITest, BuyingTheChopperRidesItAtOnceAndMarksItSelected) {
    ASSERT_TRUE(Start());
    UpgradeUI& panel = Panel();
    // Exactly the Chopper's price, which draws it green as "0.9K" while the Racing at 2200 stays
    // red. The purchase then leaves 0.
    SetBalance(900);
    panel.OnShow();
    EXPECT_EQ(panel.Chopper.upgradeText->GetText(), "0.9K");
    EXPECT_EQ(panel.Chopper.upgradeText->Color(), kGreen);
    EXPECT_EQ(panel.Racing.upgradeText->Color(), kRed);
    EXPECT_EQ(panel.Vespa.upgradeText->GetText(), "SELECTED");
    // Position and width of a label laid out for a price. They are taken from the Chopper's card
    // but compared with the Vespa's after the purchase, so the test relies on both cards being
    // laid out alike.
    const float authoredX = LabelX(*panel.Chopper.upgradeText);
    const float authoredWidth = LabelWidth(*panel.Chopper.upgradeText);
    const int pulses = haptics.PulseCount();

    EXPECT_TRUE(panel.Chopper.upgradeButton->Click());
    EXPECT_EQ(Riding(), "Chopper");
    EXPECT_FLOAT_EQ(Balance(), 0);
    // A successful purchase gives one pulse too, so a pulse alone does not tell success from
    // refusal.
    EXPECT_EQ(haptics.PulseCount(), pulses + 1);
    EXPECT_TRUE(Level().PlayerData().motorcycleData.motorcycleDatas[0].isUnlocked);
    EXPECT_EQ(Level().PlayerData().motorcycleData.activeMotorcycleName, "Chopper");
    EXPECT_NE(ReadSave("PlayerData.json").find("\"activeMotorcycleName\": \"Chopper\""), std::string::npos);

    const ContainerGroupBuy& chopper = panel.Chopper;
    EXPECT_EQ(chopper.buyContent->GetText(), "Chopper");
    EXPECT_EQ(chopper.upgradeText->GetText(), "SELECTED");
    EXPECT_EQ(chopper.upgradeText->Color(), kWhite);
    // The motorcycle being ridden cannot be chosen again, so its button is off and its label takes
    // the room of the hidden money icon.
    EXPECT_FALSE(chopper.upgradeButton->Interactable());
    EXPECT_FALSE(chopper.moneyImage->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(LabelX(*chopper.upgradeText), UpgradeUI::SelectedLabelX);
    EXPECT_FLOAT_EQ(LabelWidth(*chopper.upgradeText), UpgradeUI::SelectedLabelWidth);

    const ContainerGroupBuy& vespa = panel.Vespa;
    // The Vespa goes from selected to merely owned. Its button has to work again and its label has
    // to lose the "SELECTED" layout, or the card would stay stuck after the first change of ride.
    EXPECT_EQ(vespa.upgradeText->GetText(), "Select");
    EXPECT_EQ(vespa.upgradeText->Color(), kWhite);
    EXPECT_TRUE(vespa.upgradeButton->Interactable());
    EXPECT_FALSE(vespa.moneyImage->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(LabelX(*vespa.upgradeText), authoredX) << "back beside where the money icon would be";
    EXPECT_FLOAT_EQ(LabelWidth(*vespa.upgradeText), authoredWidth);
}

TEST_F(UpgradeUITest, BuyingAMotorcycleWhileOverheatedRidesTheNewOneCoolAtFullSpeed) {
    ASSERT_TRUE(Start());
    // Taken before the purchase and read after it, so the test relies on the rider keeping the
    // same PlayerMovement when the motorcycle changes.
    PlayerMovement& movement = *Rider().Movement();
    // Fills the heat to the limit of the current motorcycle. The overheated flag is not set by
    // this line but by the movement's own update, hence the two steps.
    movement.warming = Rider().MotorcycleProperties()->warmingCapacity;
    Step(2);
    ASSERT_TRUE(movement.overheated);
    SetBalance(900);
    Panel().MotorcycleUpgrade_OnClick("Chopper");
    EXPECT_EQ(Riding(), "Chopper");
    EXPECT_FALSE(movement.overheated);
    EXPECT_EQ(movement.warming, 0.0f);
    // Overheating must not outlive the old motorcycle: a rider left at a reduced speed with no
    // heat would have nothing to cool down from.
    EXPECT_EQ(movement.speed, movement.realSpeed);
}

TEST_F(UpgradeUITest, SelectingAnOwnedMotorcycleIsFreeSavesAndResetsTheRider) {
    ASSERT_TRUE(Start());
    SetBalance(900);
    Panel().MotorcycleUpgrade_OnClick("Chopper");
    // The purchase has left the balance at 0. With 50 in hand, a charge for selecting the Vespa
    // would show.
    SetBalance(50);
    Rider().Movement()->warming = 12.0f;
    Level().CurrentPlayer()->ResetBehaviour(false);
    // Set once more after ResetBehaviour, so the heat is surely 12 right before the click and the
    // 0 afterwards comes from the selection.
    Rider().Movement()->warming = 12.0f;
    const int pulses = haptics.PulseCount();

    EXPECT_TRUE(Panel().Vespa.upgradeButton->Click());
    EXPECT_EQ(Riding(), "Vespa");
    EXPECT_FLOAT_EQ(Rider().Movement()->warming, 0.0f);
    EXPECT_FLOAT_EQ(Balance(), 50);
    EXPECT_EQ(haptics.PulseCount(), pulses + 1);
    EXPECT_NE(ReadSave("PlayerData.json").find("\"activeMotorcycleName\": \"Vespa\""), std::string::npos);
    EXPECT_EQ(Panel().Vespa.upgradeText->GetText(), "SELECTED");
    EXPECT_EQ(Panel().Chopper.upgradeText->GetText(), "Select");
    EXPECT_TRUE(Panel().Chopper.upgradeButton->Interactable());
}

TEST_F(UpgradeUITest, TheMotorcycleCardsShowNamePictureSpeedAndHeatWithOneDecimal) {
    ASSERT_TRUE(Start());
    Panel().OnShow();
    // One row of expected texts per card. Speed and heat are compared as strings, so "40.0" passes
    // and "40" does not.
    struct Card {
        const ContainerGroupBuy* group;
        const char* name;
        const char* picture;
        const char* speed;
        const char* heat;
    };
    for (const Card& card : {Card{&Panel().Chopper, "Chopper", "ChopperIcon", "6.5", "40.0"},
                             Card{&Panel().Racing, "Racing", "RacingIcon", "8.0", "28.0"},
                             Card{&Panel().Vespa, "Vespa", "VespaIcon", "5.0", "20.0"}}) {
        SCOPED_TRACE(card.name);
        EXPECT_EQ(card.group->buyContent->GetText(), card.name);
        EXPECT_EQ(card.group->buyImageContent->Sprite(), card.picture);
        EXPECT_EQ(card.group->speedText->GetText(), card.speed);
        EXPECT_EQ(card.group->warmingCapacityText->GetText(), card.heat);
    }
    // The money icon goes with a price: the Chopper is still for sale, while the Vespa is already
    // owned.
    EXPECT_TRUE(Panel().Chopper.moneyImage->gameObject().ActiveSelf());
    EXPECT_FALSE(Panel().Vespa.moneyImage->gameObject().ActiveSelf());
}

TEST_F(UpgradeUITest, ACapacityUpgradeKeepsTheCarriedBoxesAndTheNextPickupUsesTheNewCapacity) {
    ASSERT_TRUE(Start());
    Trigger().OnTriggerEnter(ShopZone());
    // Time for three boxes at the level 0 charge time of 0.3 seconds, plus 20 steps in which a
    // fourth box must not be taken.
    StandSteps(ShopZone(), 3 * StepsToExceed(0.3f) + 20);
    ASSERT_EQ(Carried(), 3) << "full at level 0";
    SetBalance(10);

    Panel().LevelUpgrade_OnClick(kPlayerCapacityRow);
    EXPECT_EQ(Capacity(), 1);
    EXPECT_EQ(Carried(), 3);
    // The rider has not left the zone. Two more charge times fill the gap from 3 boxes to the 5 of
    // level 1, still at 0.3 seconds a box because the charge-speed level was not bought.
    StandSteps(ShopZone(), 2 * StepsToExceed(0.3f));
    EXPECT_EQ(Carried(), 5);
}

TEST_F(UpgradeUITest, WithoutAHiredCourierTheStaffRowsAreCoveredAndBuyNothing) {
    ASSERT_TRUE(Start());
    // Enough for either first staff level, so the refusals below come from the missing courier and
    // not from the price.
    SetBalance(1000);
    Panel().OnShow();
    EXPECT_TRUE(Panel().LevelGroup("StaffCapacityGroup")->lockedBecauseNotHire->ActiveSelf());
    EXPECT_TRUE(Panel().LevelGroup("StaffChargeSpeedGroup")->lockedBecauseNotHire->ActiveSelf());
    const int pulses = haptics.PulseCount();
    // Calls the handlers directly, past the cover over the rows: hiding the button is not enough,
    // the handler has to refuse as well.
    Panel().LevelUpgrade_OnClick(kStaffCapacityRow);
    Panel().LevelUpgrade_OnClick(kStaffChargeSpeedRow);
    EXPECT_EQ(haptics.PulseCount(), pulses + 2);
    EXPECT_EQ(Level().StaffData().currentStackCapacityLevel, 0);
    EXPECT_EQ(Level().StaffData().currentChargeSpeedLevel, 0);
    EXPECT_FLOAT_EQ(Balance(), 1000);
}

}  // namespace

namespace {
// Where an object of the panel sits on its parent, by name.
float RowY(const GameObject& page, std::string_view name) {
    const Transform* row = page.transform().Find(name);
    // A missing row gives 0 and no failure of its own. If both rider rows were missing, their
    // difference would be 0 and the check that the step is positive would catch it.
    return row ? row->gameObject().GetComponent<RectTransform>()->AnchoredPosition().y : 0.0f;
}
}  // namespace

// A new level upgrade is a row of the settings' table and nothing more: the panel lays it out
// under the rider's rows with a mark per level, moves the motorcycles down, wires its button
// and sells its levels from the balance into the saved level the row names. (The row is a
// second view of the rider's loading level, priced from the staff tables, so that the test
// needs no field of its own.)
TEST_F(UpgradeUITest, ARowAddedToTheTableAloneIsLaidOutWiredAndSold) {
    ASSERT_TRUE(StartGame([](SettingsAssets& a) {
        GameSettings& s = a.gameSettings;
        // The new row and the rider's own charge-speed row share one saved level, so both pairs of
        // tables get three entries and levels 0 to 2 are valid for either row.
        s.playerChargeSpeedsByLevel = {0.3f, 0.25f, 0.2f};
        s.playerChargeSpeedUpgradePrices = {0, 5, 15};
        s.staffChargeSpeedsByLevel = {0.4f, 0.3f, 0.2f};
        s.staffChargeSpeedUpgradePrices = {0, 7, 11};
        s.levelUpgrades.push_back({"PlayerTurboGroup", "rider turbo", "TURBO", "Load faster still",
                                   "ChargeSpeedIcon", "staffChargeSpeedUpgradePrices",
                                   &GameSettings::staffChargeSpeedUpgradePrices, "staffChargeSpeedsByLevel",
                                   &GameSettings::staffChargeSpeedsByLevel, "currentChargeSpeedLevel",
                                   &GameData::PlayerData::currentChargeSpeedLevel});
    }));
    UpgradeUI& panel = Panel();
    ContainerGroup* turbo = panel.LevelGroup("PlayerTurboGroup");
    ASSERT_NE(turbo, nullptr);
    EXPECT_EQ(turbo->ticks.size(), 3u) << "one mark per level";
    EXPECT_EQ(turbo->lockedBecauseNotHire, nullptr) << "a rider row has no hire cover";
    EXPECT_EQ(turbo->upgradeButton->onClick.ListenerCount(), 1u);
    const GameObject& page = *panel.playerPage;
    // Rows further down have a smaller y, so the upper row minus the lower one is positive. The
    // new row has to follow at the same distance.
    const float step = RowY(page, "PlayerCapacityGroupRow") - RowY(page, "PlayerChargeSpeedGroupRow");
    EXPECT_GT(step, 0.0f);
    EXPECT_FLOAT_EQ(RowY(page, "PlayerChargeSpeedGroupRow") - RowY(page, "PlayerTurboGroupRow"), step);
    EXPECT_LT(RowY(page, "Motorcycles"), RowY(page, "PlayerTurboGroupRow") - step) << "the cards make room";

    // Covers the first price of 7 and leaves 3, which is too little for the next price of 11, so
    // the label turns from green to red.
    SetBalance(10);
    panel.OnShow();
    EXPECT_EQ(turbo->upgradeText->GetText(), "7");
    EXPECT_EQ(turbo->upgradeText->Color(), kGreen);
    EXPECT_TRUE(turbo->upgradeButton->Click());
    EXPECT_FLOAT_EQ(Balance(), 3);
    EXPECT_EQ(Level().PlayerData().currentChargeSpeedLevel, 1);
    EXPECT_EQ(MarksShown(*turbo), 2);
    EXPECT_EQ(turbo->upgradeText->GetText(), "11");
    EXPECT_EQ(turbo->upgradeText->Color(), kRed);
}
