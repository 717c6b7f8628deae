/*
 * Runs the garage's upgrade panel: level rows for the player and the staff, and three motorcycles
 * to buy or select. OnShow copies the saved records, clears what the last drawing left and draws
 * both pages from the copies. A click takes a fresh copy of its record, checks that the step
 * exists and that the balance covers it, then pays, changes and saves. After that it refreshes the
 * rider or the couriers and calls OnShow again, so the panel shows the saved result. Rows and
 * motorcycles are matched to the settings by index, so the order of those lists matters.
 */
#include "game/player/UpgradeUI.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/FeedbackClips.h"
#include "game/audio/Vibrator.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/Constants.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerController.h"
#include "game/staff/CourierAI.h"
#include "game/util/Humanizer.h"
#include "game/util/OneDecimal.h"

using Extensions::Humanizer::Humanize;

namespace {

LevelManager& Level() {
    return GameManager::Instance()->LevelManager();
}

EconomyManager& Economy() {
    return GameManager::Instance()->EconomyManager();
}

bool CanAfford(float price) {
    return Economy().CheckForCurrency(CurrencyType::Money, price);
}

// Every purchase in the garage is paid here, and sounds alike.
void Pay(float price) {
    // Takes the money without checking the balance; callers test CanAfford first.
    Economy().ForegoCurrency(CurrencyType::Money, price);
    PlayFeedback(FeedbackSound::Upgrade);
}

// The colour is only a hint. A button with an unaffordable price can still be pressed, and the
// click handler checks the balance itself.
glm::vec4 PriceColor(float price) {
    return CanAfford(price) ? UpgradeUI::AffordableColor : UpgradeUI::UnaffordableColor;
}

// A negative level would wrap to a huge index, so levels are clamped or tested before the result
// is used as a count or a position.
std::size_t Index(int level) {
    return static_cast<std::size_t>(level);
}

void MoveLabelX(Text& label, float x) {
    RectTransform& rect = label.rectTransform();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

// Counts unlocked entries, not the length of the list: three entries with one unlocked give 1.
int HiredCount(const GameData::StaffData& staff) {
    return static_cast<int>(std::ranges::count_if(
        staff.staffDatas, [](const Structs::StaffProperty& entry) { return entry.isUnlocked; }));
}

}  // namespace

// Meant to run once, after the panel's widgets are set and before the first OnShow. A second run
// would add every listener again, so one press would act twice. The listeners hold this panel's
// address, so it must outlive its buttons.
void UpgradeUI::Initialize() {
    TabChange(playerPage, staffPage);
    closePanelButton->onClick.AddListener([this] { ClosePanelButton_OnClick(); });
    playerTabButton->onClick.AddListener([this] { TabChange(playerPage, staffPage); });
    staffTabButton->onClick.AddListener([this] { TabChange(staffPage, playerPage); });
    for (std::size_t row = 0; row < levelGroups.size(); ++row)
        levelGroups[row].upgradeButton->onClick.AddListener([this, row] { LevelUpgrade_OnClick(row); });
    Vespa.upgradeButton->onClick.AddListener([this] { MotorcycleUpgrade_OnClick("Vespa"); });
    Chopper.upgradeButton->onClick.AddListener([this] { MotorcycleUpgrade_OnClick("Chopper"); });
    Racing.upgradeButton->onClick.AddListener([this] { MotorcycleUpgrade_OnClick("Racing"); });
    // Remembers where each price label was laid out, before "SELECTED" can move or resize it. The
    // entries follow the order of MotorcycleGroups, and DrawMotorcycleGroups reads them back by
    // the same index.
    for (const ContainerGroupBuy* group : MotorcycleGroups()) {
        const RectTransform& label = group->upgradeText->rectTransform();
        authoredLabels.push_back({label.AnchoredPosition().x, label.SizeDelta().x});
    }
    OnHide();
}

// Only switches visibility. Nothing is redrawn, because OnShow fills both pages, the closed one
// included. OnShow does not touch the tabs either, so the panel reopens on the page last used.
void UpgradeUI::TabChange(GameObject* openPage, GameObject* closePage) {
    openPage->SetActive(true);
    closePage->SetActive(false);
}

void UpgradeUI::OnHide() {
    baseUI->SetActive(false);
}

void UpgradeUI::ClosePanelButton_OnClick() {
    OnHide();
}

// Also serves as the redraw after a purchase. The reset has to come first, since drawing only
// switches marks on and only disables buttons. The records are copied before drawing because the
// draw methods read the copies, not the level's own data.
void UpgradeUI::OnShow() {
    baseUI->SetActive(true);
    ResetUI();
    staffData = Level().StaffData();
    playerData = Level().PlayerData();
    RetrieveAndPushStaffData();
    RetrieveAndPushPlayerData();
}

void UpgradeUI::ResetUI() {
    for (const ContainerGroup& group : levelGroups)
        for (GameObject* tick : group.ticks) tick->SetActive(false);
    // Drawing disables the button of the selected motorcycle. Without this, the one selected
    // earlier could not be chosen again after a switch.
    for (const ContainerGroupBuy* group : {&Vespa, &Racing, &Chopper})
        group->upgradeButton->SetInteractable(true);
}

// Shows one row's marks and either its next price or "MAX". Level 2 lights three marks, for levels
// 0, 1 and 2.
void UpgradeUI::DrawLevelGroup(ContainerGroup& group, int level, const std::vector<float>& prices) {
    // Marks 0 to the level; a saved level past the panel's marks shows them all.
    const std::size_t marks = std::min(Index(std::max(level, 0)) + 1, group.ticks.size());
    for (std::size_t i = 0; i < marks; ++i) group.ticks[i]->SetActive(true);
    // The price of the next level sits at level + 1, so the row is full when that position is past
    // the list. With four prices, level 2 shows prices[3] and level 3 shows "MAX".
    if (level >= 1 && Index(level) + 1 >= prices.size()) {
        group.moneyImage->gameObject().SetActive(false);
        group.upgradeButton->SetInteractable(false);
        MoveLabelX(*group.upgradeText, MaxLabelX);
        group.upgradeText->SetText(std::string(Constants::Words::MaxWord));
        group.upgradeText->SetColor(PlainColor);
        return;
    }
    const float price = prices.at(Index(level) + 1);
    group.upgradeText->SetText(Humanize(price));
    group.upgradeText->SetColor(PriceColor(price));
}

void UpgradeUI::DrawLevelGroups(bool forStaff) {
    const GameSettings& settings = Level().GameSettings();
    // With nobody hired, the staff rows are covered and left undrawn, so their marks stay off from
    // the reset.
    const bool covered = forStaff && HiredCount(staffData) == 0;
    for (std::size_t row = 0; row < levelGroups.size(); ++row) {
        // Row i of the panel belongs to entry i of levelUpgrades. Player and staff rows share the
        // one list, and each call skips those of the other kind.
        const LevelUpgrade& upgrade = settings.levelUpgrades.at(row);
        if (upgrade.ForStaff() != forStaff) continue;
        ContainerGroup& group = levelGroups[row];
        if (forStaff) group.lockedBecauseNotHire->SetActive(covered);
        if (!covered)
            DrawLevelGroup(group, upgrade.CurrentLevel(playerData, staffData), upgrade.Prices(settings));
    }
}

void UpgradeUI::RetrieveAndPushStaffData() {
    DrawLevelGroups(true);
}

void UpgradeUI::RetrieveAndPushPlayerData() {
    DrawLevelGroups(false);
    DrawMotorcycleGroups();
    // Has to follow DrawMotorcycleGroups, which writes the names this step compares and would
    // otherwise overwrite "SELECTED" with the plain label.
    DrawSelectedMotorcycle();
}

void UpgradeUI::DrawMotorcycleGroups() {
    const GameSettings& settings = Level().GameSettings();
    const auto& saved = playerData.motorcycleData.motorcycleDatas;
    const std::array<ContainerGroupBuy*, 3> groups = MotorcycleGroups();
    // One index runs through the saved motorcycles, the settings' models and the panel's groups,
    // so all three must list them in the same order. A saved entry with no partner throws from
    // at().
    for (std::size_t j = 0; j < saved.size(); ++j) {
        const Structs::MotorcycleProperty& entry = saved[j];
        const MotorcycleProperties& model = settings.motorcycleProperties.at(j);
        ContainerGroupBuy& group = *groups.at(j);
        group.buyContent->SetText(entry.Name.value_or(std::string()));
        group.buyImageContent->SetSprite(model.MotorcycleImage);
        group.moneyImage->gameObject().SetActive(!entry.isUnlocked);
        group.speedText->SetText(Extensions::OneDecimal(model.speed));
        group.warmingCapacityText->SetText(Extensions::OneDecimal(model.warmingCapacity));
        // The label goes back beside the money icon, wherever "SELECTED" put it before.
        RectTransform& label = group.upgradeText->rectTransform();
        label.SetAnchoredPosition({authoredLabels.at(j).x, label.AnchoredPosition().y});
        label.SetSizeDelta({authoredLabels.at(j).width, label.SizeDelta().y});
        if (entry.isUnlocked) {
            group.upgradeText->SetText(std::string(Constants::Words::SelectWord));
            group.upgradeText->SetColor(PlainColor);
        } else {
            group.upgradeText->SetText(Humanize(model.buyPrice));
            group.upgradeText->SetColor(PriceColor(model.buyPrice));
        }
    }
}

void UpgradeUI::DrawSelectedMotorcycle() {
    const std::optional<std::string>& active = playerData.motorcycleData.activeMotorcycleName;
    for (ContainerGroupBuy* group : MotorcycleGroups()) {
        // The group is found by the name on display, which was just filled from the saved record.
        // With no active motorcycle, no group is marked.
        if (!active || group->buyContent->GetText() != *active) continue;
        group->upgradeButton->SetInteractable(false);
        group->upgradeText->SetText(std::string(Constants::Words::SelectedWord));
        group->upgradeText->SetColor(PlainColor);
        RectTransform& label = group->upgradeText->rectTransform();
        label.SetAnchoredPosition({SelectedLabelX, label.AnchoredPosition().y});
        label.SetSizeDelta({SelectedLabelWidth, label.SizeDelta().y});
    }
}

void UpgradeUI::LevelUpgrade_OnClick(std::size_t row) {
    const GameSettings& settings = Level().GameSettings();
    const LevelUpgrade& upgrade = settings.levelUpgrades.at(row);
    const std::vector<float>& prices = upgrade.Prices(settings);
    const std::size_t levels = upgrade.LevelCount(settings);
    // The upgrade holds a pointer to the level field it raises, and the type of that pointer tells
    // whether the field is in the player's record or the staff's. That lets a single handler serve
    // every row.
    if (const auto* field = std::get_if<int GameData::PlayerData::*>(&upgrade.level))
        UpgradePlayerLevel(*field, prices, levels);
    else
        UpgradeStaffLevel(std::get<int GameData::StaffData::*>(upgrade.level), prices, levels);
}

// Looks a row up by the name of its button's object; null if none matches. The pointer leads into
// levelGroups, so it is good only while that list stays in place.
ContainerGroup* UpgradeUI::LevelGroup(std::string_view groupName) {
    const auto named = [groupName](const ContainerGroup& group) {
        return group.upgradeButton->gameObject().Name() == groupName;
    };
    const auto found = std::ranges::find_if(levelGroups, named);
    return found == levelGroups.end() ? nullptr : &*found;
}

void UpgradeUI::UpgradePlayerLevel(int GameData::PlayerData::*levelField, const std::vector<float>& prices,
                                   std::size_t levelCount) {
    // Pulses whether or not anything is bought.
    Vibrator::Vibrate();
    LevelManager& level = Level();
    // Starts from the current record rather than the copy made when the panel was drawn, so saving
    // does not put back older values.
    playerData = level.PlayerData();
    const int current = playerData.*levelField;
    // Stops when there is no next level: with a levelCount of 4, level 3 would need level 4, and 4
    // >= 4 returns. From level 1 the purchase goes on to level 2 at prices[2].
    if (current + 1 < 0 || Index(current + 1) >= levelCount) return;
    const float price = prices.at(Index(current + 1));
    if (!CanAfford(price)) return;
    {
        // The purchase object lives to the end of this block, so the payment, the new level and
        // the save all fall inside it, and the rider's reset and the redraw come after it has
        // ended.
        const DataManager::Purchase purchase(GameManager::Instance()->DataManager());
        Pay(price);
        playerData.*levelField = current + 1;
        level.SaveData(playerData);
    }
    level.CurrentPlayer()->ResetBehaviour(false);
    OnShow();
}

void UpgradeUI::UpgradeStaffLevel(int GameData::StaffData::*levelField, const std::vector<float>& prices,
                                  std::size_t levelCount) {
    Vibrator::Vibrate();
    LevelManager& level = Level();
    staffData = level.StaffData();
    const int hired = HiredCount(staffData);
    const std::size_t places = level.GameSettings().staffProperties.staffDatas.size();
    // Needs at least one hired member, matching the cover drawn over the staff rows, and no more
    // hired than the settings have places for. With three places, 1 to 3 hired pass.
    if (hired == 0 || Index(hired) > places) return;
    const int current = staffData.*levelField;
    if (current + 1 < 0 || Index(current + 1) >= levelCount) return;
    const float price = prices.at(Index(current + 1));
    if (!CanAfford(price)) return;
    {
        const DataManager::Purchase purchase(GameManager::Instance()->DataManager());
        Pay(price);
        staffData.*levelField = current + 1;
        const std::string name = staffData.dataName.value_or(std::string());
        // The staff record is saved under its own name, and the last argument tells whether that
        // is the caravan RV's record.
        level.SaveData(staffData, name, name == Constants::Data::JSONDatas::CaravanRVStaffData);
    }
    // Comes after the save, because the couriers read the saved record and would otherwise pick up
    // the old one.
    ReinitializeHiredCouriers();
    OnShow();
}

void UpgradeUI::ReinitializeHiredCouriers() {
    // Each courier refreshes its staff entry from the saved record; they read the levels at
    // every use, so the new level applies from the next box on.
    for (CourierAI* courier : Level().HiredCouriers()) courier->Initialize();
}

// Buys the named motorcycle if it is still locked, then makes it the active one. One already owned
// goes the same way without payment.
void UpgradeUI::MotorcycleUpgrade_OnClick(const std::string& motorName) {
    LevelManager& level = Level();
    playerData = level.PlayerData();
    // The copy shares the saved list with the level's record: unlocking through it unlocks there.
    auto& saved = playerData.motorcycleData.motorcycleDatas;
    Structs::MotorcycleProperty* entry = nullptr;
    for (Structs::MotorcycleProperty& candidate : saved)
        if (candidate.Name == motorName) {
            entry = &candidate;
            break;
        }
    // A record without the model has nothing to unlock or select: nothing is taken.
    if (!entry) return;
    const auto& models = level.GameSettings().motorcycleProperties;
    const auto model = std::ranges::find(models, motorName, &MotorcycleProperties::MotorcycleName);
    const bool buying = !entry->isUnlocked;
    // The settings' model matters only when buying, for its price. An owned motorcycle can
    // therefore be selected even if the settings no longer list it, and the model is never read in
    // that case.
    if (buying && (model == models.end() || !CanAfford(model->buyPrice))) return;
    {
        // Choosing one already owned is no purchase: only the record is saved.
        std::optional<DataManager::Purchase> purchase;
        // Held in an optional declared outside the condition, so that a started purchase lasts to
        // the end of the block and covers the unlock, the payment and the save.
        if (buying) purchase.emplace(GameManager::Instance()->DataManager());
        // Takes effect in the level's record at once, before SaveData, because the list is shared.
        // Every check that can refuse the purchase has to stay above this line.
        entry->isUnlocked = true;
        playerData.motorcycleData.activeMotorcycleName = motorName;
        if (buying) Pay(model->buyPrice);
        Vibrator::Vibrate();
        level.SaveData(playerData);
    }
    level.CurrentPlayer()->ResetBehaviour(false);
    OnShow();
}

// The order is a contract: the saved motorcycles, the settings' models and authoredLabels are all
// matched to these groups by position. Reordering it alone would put names and prices on the wrong
// buttons.
std::array<ContainerGroupBuy*, 3> UpgradeUI::MotorcycleGroups() {
    return {&Chopper, &Racing, &Vespa};
}
