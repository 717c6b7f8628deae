/*
 * Runs the hire panel: showing it copies the level's staff record, counts the unlocked entries and
 * turns that count into ticks and the next price. A click on the hire button repeats the count on
 * a fresh copy, takes the money, marks the entry and saves, then spawns the courier and redraws.
 * The count, prices and spawn target all depend on staffData, so it must be copied before they are
 * used.
 */
#include "game/staff/HireUI.h"

#include <algorithm>
#include <cstddef>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/FeedbackClips.h"
#include "game/audio/Vibrator.h"
#include "game/caravan/CaravanRV.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/town/PizzaShop.h"
#include "game/util/Humanizer.h"

using Extensions::Humanizer::Humanize;

namespace {
LevelManager& Level() {
    return GameManager::Instance()->LevelManager();
}
EconomyManager& Economy() {
    return GameManager::Instance()->EconomyManager();
}
std::size_t Index(int n) {
    return static_cast<std::size_t>(n);
}
}  // namespace

// Meant to run once per panel, since each call adds another pair of listeners; they capture this,
// so the panel must still exist when a button is clicked.
void HireUI::Initialize() {
    closePanelButton->onClick.AddListener([this] { ClosePanelButton_OnClick(); });
    upgradeButton->onClick.AddListener([this] { UpgradeButton_OnClick(); });
}

void HireUI::ResetUI() {
    for (GameObject* tick : ticks) tick->SetActive(false);
    upgradeText->SetText("");
}

void HireUI::OnShow() {
    baseUI->SetActive(true);
    ResetUI();
    staffData = PanelRecord();
    const int hired = HiredCount();
    const int places = Places();
    // Past the last place every tick shows, however many the panel has.
    const std::size_t shown = hired >= places ? ticks.size() : std::min(Index(hired), ticks.size());
    for (std::size_t i = 0; i < shown; ++i) ticks[i]->SetActive(true);
    if (hired == 0 || hired < places) {
        // The count of hires doubles as the index of the next price: with 2 hired, at(2) reads the
        // third price. at() throws if the price list is shorter than that.
        const float price = Prices().at(Index(hired));
        upgradeText->SetText(Humanize(price));
        upgradeText->SetColor(Economy().CheckForCurrency(CurrencyType::Money, price) ? AffordableColor
                                                                                     : UnaffordableColor);
    } else {
        upgradeText->SetText(std::string(Constants::Words::MaxWord));
        upgradeText->SetColor(UnaffordableColor);
    }
}

void HireUI::OnHide() {
    baseUI->SetActive(false);
}

void HireUI::UpgradeButton_OnClick() {
    Vibrator::Vibrate();
    // Copied again so that the count, the price and the entry to unlock come from the level's
    // current record, not from the one last shown.
    staffData = PanelRecord();
    const int hired = HiredCount();
    // A record shorter than the settings' template has no entry to hire: nothing is taken.
    if (hired >= Places() || Index(hired) >= staffData.staffDatas.size()) return;
    const float price = Prices().at(Index(hired));
    EconomyManager& economy = Economy();
    if (!economy.CheckForCurrency(CurrencyType::Money, price)) return;
    {
        // The guard lives for this block only, spanning the payment, the unlock and the save; it
        // is gone before the courier spawns.
        const DataManager::Purchase purchase(GameManager::Instance()->DataManager());
        economy.ForegoCurrency(CurrencyType::Money, price);
        // Hires fill the record from the front, so the count is also the index of the first locked
        // entry.
        staffData.staffDatas[Index(hired)].isUnlocked = true;
        const std::string name = staffData.dataName.value_or(std::string());
        Level().SaveData(staffData, name, name == Constants::Data::JSONDatas::CaravanRVStaffData);
    }
    SpawnCourier(PanelRecord().staffDatas[Index(hired)]);
    PlayFeedback(FeedbackSound::Hire);
    OnShow();
}

void HireUI::ClosePanelButton_OnClick() {
    Hide();
}

// Any dataName other than the RV record's selects the shop's record.
const GameData::StaffData& HireUI::PanelRecord() const {
    const LevelManager& level = Level();
    return dataName == Constants::Data::JSONDatas::CaravanRVStaffData ? level.CaravanRVStaffData()
                                                                      : level.StaffData();
}

// Goes by the copied record's name, not the panel's dataName, so the answer is meaningful only
// once staffData has been filled.
bool HireUI::ServesCaravanRV() const {
    return staffData.dataName == Level().CaravanRVStaffData().dataName;
}

const std::vector<float>& HireUI::Prices() const {
    const GameSettings& settings = Level().GameSettings();
    return ServesCaravanRV() ? settings.rvstaffUnlockPrices : settings.staffUnlockPrices;
}

int HireUI::HiredCount() const {
    int hired = 0;
    for (const Structs::StaffProperty& entry : staffData.staffDatas)
        if (entry.isUnlocked) ++hired;
    return hired;
}

// The number of places comes from the settings' template and is the same for the shop and the RV,
// whatever the length of their own records.
int HireUI::Places() {
    return static_cast<int>(Level().GameSettings().staffProperties.staffDatas.size());
}

void HireUI::SpawnCourier(const Structs::StaffProperty& staff) const {
    if (ServesCaravanRV())
        Level().CurrentCaravanRV()->UnlockCourier(staff);
    else
        Level().CurrentPizzaShop()->UnlockCourier(staff);
}
