/*
 * Presses the buttons of the two hire panels, the shop's and the RV's, and checks what a hire does
 * to the balance, the staff record, the save file, the spawned couriers and the panel itself. A
 * typical test starts a game with some staff hired, sets the balance, calls Show and then clicks.
 * Show must come before the click, because a hidden panel takes no presses, and after the balance
 * is set, because the price colour is worked out there. The two panels work on separate staff
 * records with their own prices.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <ostream>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/economy/EconomyManager.h"
#include "game/staff/CourierAI.h"
#include "game/staff/HireUI.h"
#include "game/town/Area.h"
#include "game/town/BuiltTown.h"
#include "game/town/PizzaShop.h"
#include "game/town/PizzaShopSlot.h"
#include "game/ui/UIManager.h"
#include "tests/game/staff/StaffFixture.h"

namespace {

// The content's prices: staff 80, 200, 450; RV staff 150, 350, 700.
class HireUITest : public StaffFixture {
  protected:
    HireUI& ShopPanel() { return *Manager().UIManager().pizzaShopHireUI; }
    HireUI& RVPanel() { return *Manager().UIManager().caravanRVHireUI; }
    float Balance() { return Economy().CurrencyAmounts.at(CurrencyType::Money); }
    // Spends the whole current balance before earning the amount, so the result does not depend on
    // what the game started with: from 500, setting 80 takes 500 and adds 80.
    void SetBalance(float amount) {
        Economy().ForegoCurrency(CurrencyType::Money, Balance());
        Economy().EarnCurrency(CurrencyType::Money, amount);
    }
    static int TicksShown(const HireUI& panel) {
        int shown = 0;
        for (const GameObject* tick : panel.ticks) shown += tick->ActiveInHierarchy() ? 1 : 0;
        return shown;
    }
    // True means that the button took the press, not that someone was hired. It is also true when
    // the money is short or the panel already shows MAX, so callers have to check the balance and
    // the record.
    static bool Hire(HireUI& panel) { return panel.upgradeButton->Click(); }
    // Counts the unlocked entries of the shop's record only; a hire on the RV panel does not
    // change it.
    int Hired() {
        int hired = 0;
        for (const auto& entry : Level().StaffData().staffDatas) hired += entry.isUnlocked ? 1 : 0;
        return hired;
    }
};

struct PriceColor {
    float balance;
    glm::vec4 color;
    friend void PrintTo(const PriceColor& p, std::ostream* os) { *os << "balance " << p.balance; }
};

class HirePriceColorTest : public HireUITest, public ::testing::WithParamInterface<PriceColor> {};

TEST_P(HirePriceColorTest, TheNextPriceIsGreenWhenTheMoneyCoversIt) {
    ASSERT_TRUE(StartWithCouriers(0));
    SetBalance(GetParam().balance);
    ShopPanel().Show();
    EXPECT_TRUE(ShopPanel().baseUI->ActiveSelf());
    EXPECT_EQ(TicksShown(ShopPanel()), 0);
    EXPECT_EQ(ShopPanel().upgradeText->GetText(), "80");
    EXPECT_EQ(ShopPanel().upgradeText->Color(), GetParam().color);
}

// The price is 80, so 79 and 80 sit on either side of the limit and show that an exact match
// counts as affordable. 500 is a plain surplus.
INSTANTIATE_TEST_SUITE_P(Balances, HirePriceColorTest,
                         ::testing::Values(PriceColor{79.0f, HireUI::UnaffordableColor},
                                           PriceColor{80.0f, HireUI::AffordableColor},
                                           PriceColor{500.0f, HireUI::AffordableColor}));

TEST_F(HireUITest, AHireWithExactlyThePriceLeavesNothingAndSpawnsACourierAtTheFirstSpawnPoint) {
    ASSERT_TRUE(StartWithCouriers(0));
    SetBalance(80.0f);
    ShopPanel().Show();
    ASSERT_TRUE(Hire(ShopPanel()));

    EXPECT_EQ(Balance(), 0.0f);
    EXPECT_EQ(Hired(), 1);
    EXPECT_TRUE(Level().StaffData().staffDatas[0].isUnlocked);
    // No entry is unlocked at the start, so a single true in the file must come from this hire. No
    // frame is stepped after the click, so the save has to happen within it.
    EXPECT_NE(ReadSave("StaffData.json").find("\"isUnlocked\": true"), std::string::npos);
    ASSERT_EQ(Level().HiredCouriers().size(), 1u);
    const glm::vec3 spawn = Town().pizzaShop.courierSpawnPoints[0]->Position();
    const glm::vec3 at = Level().HiredCouriers()[0]->transform().Position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(spawn.x, spawn.z)), 0.1f);
    EXPECT_EQ(Level().HiredCouriers()[0]->StaffProperty().name, "Luigi");
    // The panel stays open on the next price, which 0 cannot cover.
    EXPECT_TRUE(ShopPanel().baseUI->ActiveSelf());
    EXPECT_EQ(TicksShown(ShopPanel()), 1);
    EXPECT_EQ(ShopPanel().upgradeText->GetText(), "200");
    EXPECT_EQ(ShopPanel().upgradeText->Color(), HireUI::UnaffordableColor);
}

TEST_F(HireUITest, TheWorkingCopySharesItsEntriesWithTheLevelsRecord) {
    ASSERT_TRUE(StartWithCouriers(0));
    ShopPanel().Show();
    // Sharing means that an entry changed through the panel's copy is changed in the level's
    // record as well, even before it is saved. Code that needs an independent copy must build a
    // new array.
    EXPECT_TRUE(ShopPanel().StaffData().staffDatas.SharesElementsWith(Level().StaffData().staffDatas));
    RVPanel().Show();
    EXPECT_TRUE(RVPanel().StaffData().staffDatas.SharesElementsWith(Level().CaravanRVStaffData().staffDatas));
}

TEST_F(HireUITest, TooLittleMoneyChangesNothing) {
    ASSERT_TRUE(StartWithCouriers(0));
    SetBalance(79.0f);
    const std::string saved = ReadSave("StaffData.json");
    ShopPanel().Show();
    // Read after Show, so that only a pulse from the press is counted. A refused hire still gives
    // one.
    const int pulses = haptics.PulseCount();
    ASSERT_TRUE(Hire(ShopPanel()));

    EXPECT_EQ(haptics.PulseCount(), pulses + 1);
    EXPECT_EQ(Balance(), 79.0f);
    EXPECT_EQ(Hired(), 0);
    // Compares the whole file text from before the press, so a change in any field would show up,
    // not only in the hired flags.
    EXPECT_EQ(ReadSave("StaffData.json"), saved);
    EXPECT_TRUE(Level().HiredCouriers().empty());
    EXPECT_EQ(TicksShown(ShopPanel()), 0);
    EXPECT_EQ(ShopPanel().upgradeText->GetText(), "80");
}

TEST_F(HireUITest, TheLastHireShowsMaxInRedAndEveryTickAndFurtherPressesChangeNothing) {
    ASSERT_TRUE(StartWithCouriers(2));
    PizzaShopSlot& slot = *Shop().slot;
    // Opens the slot by setting the flag and rerunning its reset, without buying the area. The
    // ASSERT below makes sure that it really was open, otherwise the later check that it closes
    // would prove nothing.
    slot.areaToUnlock->isUnlocked = true;
    slot.ResetBehaviour();
    ASSERT_TRUE(slot.col->Enabled());
    SetBalance(1000.0f);
    ShopPanel().Show();
    // Two of the three are hired, so the panel offers the third price.
    EXPECT_EQ(ShopPanel().upgradeText->GetText(), "450");
    ASSERT_TRUE(Hire(ShopPanel()));

    // 1000 - 450 = 550, which would still cover another 450. The second press below is therefore
    // stopped by the full staff and not by a lack of money.
    EXPECT_EQ(Balance(), 550.0f);
    EXPECT_EQ(Hired(), 3);
    EXPECT_EQ(ShopPanel().upgradeText->GetText(), "MAX");
    // The colour no longer says anything about the balance here: 550 is left and the label is
    // still in the unaffordable colour.
    EXPECT_EQ(ShopPanel().upgradeText->Color(), HireUI::UnaffordableColor);
    EXPECT_EQ(TicksShown(ShopPanel()), static_cast<int>(ShopPanel().ticks.size()));
    ASSERT_EQ(Level().HiredCouriers().size(), 3u);
    EXPECT_FALSE(slot.col->Enabled()) << "the slot closes with the last place";

    ASSERT_TRUE(Hire(ShopPanel()));
    EXPECT_EQ(Balance(), 550.0f);
    EXPECT_EQ(Level().HiredCouriers().size(), 3u);
}

TEST_F(HireUITest, TheNextHireAfterTwoAtLevelStartStartsAtTheFirstSpawnPoint) {
    ASSERT_TRUE(StartWithCouriers(2));
    SetBalance(450.0f);
    ShopPanel().Show();
    ASSERT_TRUE(Hire(ShopPanel()));
    // The new courier is appended after the two from level start, which is why it is read at index
    // 2 below.
    ASSERT_EQ(Level().HiredCouriers().size(), 3u);
    // Couriers placed at level start do not move the panel's choice of spawn point along, so the
    // third courier appears at point 0 and not at point 2.
    const glm::vec3 spawn = Town().pizzaShop.courierSpawnPoints[0]->Position();
    const glm::vec3 at = Level().HiredCouriers()[2]->transform().Position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(spawn.x, spawn.z)), 0.1f);
    EXPECT_EQ(Level().HiredCouriers()[2]->StaffProperty().name, "Tony");
}

TEST_F(HireUITest, TheRVPanelHiresFromTheRVRecordAtTheRVPrices) {
    ASSERT_TRUE(StartWithCouriers(0));
    SetBalance(150.0f);
    RVPanel().Show();
    EXPECT_EQ(RVPanel().upgradeText->GetText(), "150");
    EXPECT_EQ(RVPanel().upgradeText->Color(), HireUI::AffordableColor);
    ASSERT_TRUE(Hire(RVPanel()));

    // A zero balance shows that the RV price was charged; the shop's first price would have left
    // 150 - 80 = 70.
    EXPECT_EQ(Balance(), 0.0f);
    EXPECT_TRUE(Level().CaravanRVStaffData().staffDatas[0].isUnlocked);
    EXPECT_EQ(Hired(), 0) << "the shop's record is another one";
    EXPECT_NE(ReadSave("CaravanRVStaffData.json").find("\"isUnlocked\": true"), std::string::npos);
    EXPECT_EQ(RVPanel().upgradeText->GetText(), "350");
    EXPECT_EQ(TicksShown(RVPanel()), 1);
}

TEST_F(HireUITest, ThePriceColourIsWorkedOutOnShowOnly) {
    ASSERT_TRUE(StartWithCouriers(0));
    ShopPanel().Show();
    // No balance is set before the first Show, so this relies on a new game starting with less
    // than 80.
    EXPECT_EQ(ShopPanel().upgradeText->Color(), HireUI::UnaffordableColor);
    SetBalance(100.0f);
    // The balance of 100 now covers 80, and a few frames pass to show that no frame update
    // recolours the label. Only the second Show, called on the open panel, does.
    Step(5);
    EXPECT_EQ(ShopPanel().upgradeText->Color(), HireUI::UnaffordableColor);
    ShopPanel().Show();
    EXPECT_EQ(ShopPanel().upgradeText->Color(), HireUI::AffordableColor);
}

TEST_F(HireUITest, ThePanelsAreHiddenUntilShownAndTheCloseButtonHidesThem) {
    ASSERT_TRUE(StartWithCouriers(0));
    for (HireUI* panel : {&ShopPanel(), &RVPanel()}) {
        EXPECT_FALSE(panel->baseUI->ActiveSelf());
        // Click returns false here, unlike a press on an open panel that merely cannot hire.
        EXPECT_FALSE(Hire(*panel)) << "a hidden panel takes no presses";
        panel->Show();
        ASSERT_TRUE(panel->closePanelButton->Click());
        EXPECT_FALSE(panel->baseUI->ActiveSelf());
        EXPECT_TRUE(panel->gameObject().ActiveSelf()) << "only the content is hidden";
    }
}

TEST_F(HireUITest, TheRunnerFindsTheButtonsByTheirNamesUnderThePanelRoots) {
    ASSERT_TRUE(StartWithCouriers(0));
    // These object names and the two button names are what the lookup depends on, so renaming one
    // in the scene setup breaks it.
    for (const char* root : {"HireUI:shop", "HireUI:rv"}) {
        GameObject* panel = GetScene().Find(root);
        ASSERT_NE(panel, nullptr) << root;
        EXPECT_NE(panel->GetComponent<HireUI>(), nullptr);
        for (const char* button : {"upgradeButton", "closePanelButton"}) {
            // The search starts at the panel's own root, so the same button name can be used under
            // both panels without a mix-up.
            Transform* found = panel->transform().Find(button);
            ASSERT_NE(found, nullptr) << root << "." << button;
            EXPECT_NE(found->gameObject().GetComponent<Button>(), nullptr);
        }
    }
}

}  // namespace
