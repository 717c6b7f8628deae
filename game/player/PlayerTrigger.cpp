#include "game/player/PlayerTrigger.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/audio/FeedbackClips.h"
#include "game/audio/Vibrator.h"
#include "game/caravan/CaravanRV.h"
#include "game/caravan/CaravanRVSlot.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/Constants.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPizzaController.h"
#include "game/player/PlayerVisuals.h"
#include "game/player/UpgradeGarage.h"
#include "game/stacking/Stacker.h"
#include "game/town/Area.h"
#include "game/town/Building.h"
#include "game/town/PizzaShop.h"
#include "game/town/PizzaShopSlot.h"
#include "game/town/ZoneSite.h"
#include "game/vendor/VendorAI.h"

namespace {
using Zone = PlayerTrigger::Zone;

constexpr std::array<std::pair<std::string_view, Zone>, 8> kZoneTags{{
    {Constants::Tags::PizzaShop, Zone::PizzaShop},
    {Constants::Tags::Building, Zone::Building},
    {Constants::Tags::PizzaShopSlot, Zone::PizzaShopSlot},
    {Constants::Tags::UpgradeGarage, Zone::UpgradeGarage},
    {Constants::Tags::AreaUnlock, Zone::AreaUnlock},
    {Constants::Tags::Vendor, Zone::Vendor},
    {Constants::Tags::CaravanRVSlot, Zone::CaravanRVSlot},
    {Constants::Tags::CaravanRV, Zone::CaravanRV},
}};

const LevelManager& Level() {
    return GameManager::Instance()->LevelManager();
}

std::size_t TableIndex(int level) {
    return static_cast<std::size_t>(level);
}
}  // namespace

std::optional<PlayerTrigger::Zone> PlayerTrigger::ZoneOf(const GameObject& zone) {
    for (const auto& [tag, kind] : kZoneTags)
        if (zone.CompareTag(tag)) return kind;
    return std::nullopt;
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    const std::optional<Zone> zone = ZoneOf(other.gameObject());
    if (!zone || !contacts.Enter(other) || !EnterSite(*zone, other)) return;
    ResetBar();
    timer = 0.0f;
    Vibrator::Vibrate();
}

void PlayerTrigger::OnTriggerStay(Collider& other) {
    const std::optional<Zone> zone = ZoneOf(other.gameObject());
    if (zone && contacts.Stay(other)) StaySite(*zone, other);
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
    const std::optional<Zone> zone = ZoneOf(other.gameObject());
    // Another of the rider's colliders is still inside: the rider has not left yet.
    if (zone && !contacts.Exit(other)) return;
    if (zone) ExitSite(*zone);
    // The timer stays where it is; the next entry restarts it.
    ResetBar();
}

bool PlayerTrigger::EnterSite(Zone zone, Collider& other) {
    switch (zone) {
        case Zone::PizzaShop:
            enteredPizzaShop = &SiteInParents<PizzaShop>(other);
            enteredPizzaShop->PlayerEntered(true);
            return true;
        case Zone::Building:
            enteredBuilding = &SiteInParents<Building>(other);
            enteredBuilding->PlayerEntered(true);
            return true;
        case Zone::PizzaShopSlot:
            enteredPizzaShopSlot = &SiteInParents<PizzaShopSlot>(other);
            return !enteredPizzaShopSlot->IsInside();
        case Zone::CaravanRVSlot:
            enteredCaravanRVSlot = &SiteOnZone<CaravanRVSlot>(other);
            return !enteredCaravanRVSlot->IsInside();
        case Zone::CaravanRV:
            enteredCaravanRV = &SiteInParents<CaravanRV>(other);
            enteredCaravanRV->PlayerEntered(true);
            return true;
        case Zone::UpgradeGarage:
            enteredUpgradeGarage = &SiteInParents<UpgradeGarage>(other);
            return !enteredUpgradeGarage->IsInside();
        case Zone::AreaUnlock:
            enteredArea = &SiteInParents<Area>(other);
            enteredArea->PlayerEntered(true);
            return true;
        case Zone::Vendor:
            enteredVendor = &SiteInParents<VendorAI>(other);
            enteredVendor->PlayerEntered(true);
            return true;
    }
    return false;
}

void PlayerTrigger::StaySite(Zone zone, Collider& other) {
    switch (zone) {
        case Zone::PizzaShop:
            if (enteredPizzaShop) CollectPizzas(other);
            return;
        case Zone::Building:
            if (enteredBuilding) DeliverOrBuy();
            return;
        case Zone::PizzaShopSlot:
            if (enteredPizzaShopSlot) OpenHireSlot();
            return;
        case Zone::CaravanRVSlot:
            if (enteredCaravanRVSlot) OpenCaravanRVHireSlot();
            return;
        case Zone::CaravanRV:
            if (enteredCaravanRV) CollectTakings();
            return;
        case Zone::UpgradeGarage:
            if (enteredUpgradeGarage) OpenUpgradeGarage();
            return;
        case Zone::AreaUnlock:
            if (enteredArea && !enteredArea->isUnlocked) Buy(*enteredArea);
            return;
        case Zone::Vendor:
            if (enteredVendor && !enteredVendor->isUnlocked) Buy(*enteredVendor);
            return;
    }
}

void PlayerTrigger::ExitSite(Zone zone) {
    switch (zone) {
        case Zone::PizzaShop:
            if (enteredPizzaShop) enteredPizzaShop->PlayerEntered(false);
            enteredPizzaShop = nullptr;
            return;
        case Zone::Building:
            if (enteredBuilding) enteredBuilding->PlayerEntered(false);
            enteredBuilding = nullptr;
            return;
        case Zone::PizzaShopSlot:
            if (enteredPizzaShopSlot) enteredPizzaShopSlot->PlayerExited();
            enteredPizzaShopSlot = nullptr;
            return;
        case Zone::CaravanRVSlot:
            if (enteredCaravanRVSlot) enteredCaravanRVSlot->PlayerExited();
            enteredCaravanRVSlot = nullptr;
            return;
        case Zone::CaravanRV:
            if (enteredCaravanRV) enteredCaravanRV->PlayerEntered(false);
            enteredCaravanRV = nullptr;
            return;
        case Zone::UpgradeGarage:
            if (enteredUpgradeGarage) enteredUpgradeGarage->PlayerExited();
            enteredUpgradeGarage = nullptr;
            return;
        case Zone::AreaUnlock:
            if (enteredArea) enteredArea->PlayerEntered(false);
            enteredArea = nullptr;
            return;
        case Zone::Vendor:
            if (enteredVendor) enteredVendor->PlayerEntered(false);
            enteredVendor = nullptr;
            return;
    }
}

void PlayerTrigger::CollectPizzas(Collider& other) {
    const GameSettings& settings = Level().GameSettings();
    const GameData::PlayerData& player = Level().PlayerData();
    const int capacity =
        settings.playerStackCapacitiesByLevel.at(TableIndex(player.currentStackCapacityLevel));
    if (static_cast<int>(controller->Stacker()->Stacks().size()) >= capacity) return;
    const float chargeTime =
        settings.playerChargeSpeedsByLevel.at(TableIndex(player.currentChargeSpeedLevel));
    Charge(chargeTime);
    if (timer <= chargeTime) return;
    // The new box starts at the zone's own object.
    controller->PlayerPizzaController()->TakePizza(other.transform());
    Finish();
}

void PlayerTrigger::DeliverOrBuy() {
    if (enteredBuilding->isUnlocked)
        Deliver();
    else
        Buy(*enteredBuilding);
}

void PlayerTrigger::Deliver() {
    if (enteredBuilding->needPizza < 1 || controller->Stacker()->Stacks().empty()) return;
    Charge(DeliveryChargeTime);
    if (timer <= DeliveryChargeTime) return;
    controller->PlayerPizzaController()->GivePizza(enteredBuilding);
    Finish();
}

template <class Site>
void PlayerTrigger::Buy(Site& site) {
    EconomyManager& economy = GameManager::Instance()->EconomyManager();
    const auto price = static_cast<float>(site.unlockPrice);
    // Asked in every tick: a balance that drops below the price holds the timer where it is.
    if (!economy.CheckForCurrency(CurrencyType::Money, price)) return;
    const float wait = Level().GameSettings().SlotWaitDuration;
    Charge(wait);
    if (timer <= wait) return;
    {
        // Paid in one piece, right after the unlock, and saved as one.
        const DataManager::Purchase purchase(GameManager::Instance()->DataManager());
        site.Unlock();
        economy.ForegoCurrency(CurrencyType::Money, price);
    }
    PlayFeedback(FeedbackSound::Buy);
    Finish();
}

// The hire slots and the garage open their panel once the rider has stood there long enough;
// while its panel is open (IsInside) a site does not charge again.
template <class Site>
void PlayerTrigger::ChargeThenEnter(Site& site) {
    const float wait = Level().GameSettings().SlotWaitDuration;
    Charge(wait);
    if (timer <= wait) return;
    site.PlayerEntered();
    timer = 0.0f;
    ResetBar();
}

void PlayerTrigger::OpenHireSlot() {
    if (enteredPizzaShopSlot->IsInside() || enteredPizzaShopSlot->CheckIsAllStaffsHired()) return;
    ChargeThenEnter(*enteredPizzaShopSlot);
}

void PlayerTrigger::OpenCaravanRVHireSlot() {
    if (enteredCaravanRVSlot->IsInside() || enteredCaravanRVSlot->CheckIsAllStaffsHired()) return;
    ChargeThenEnter(*enteredCaravanRVSlot);
}

void PlayerTrigger::OpenUpgradeGarage() {
    if (enteredUpgradeGarage->IsInside()) return;
    ChargeThenEnter(*enteredUpgradeGarage);
}

// The enough flag was set on entry: a till that fills while the rider stands there is not
// collected until the rider comes back, and an emptied one keeps collecting what comes in.
void PlayerTrigger::CollectTakings() {
    if (!enteredCaravanRV->IsPlayersContentEnough()) return;
    const float wait = Level().GameSettings().SlotWaitDuration;
    Charge(wait);
    if (timer <= wait) return;
    Finish();
    enteredCaravanRV->GetMoney();
}

void PlayerTrigger::Charge(float threshold) {
    timer += scene().GetTime().FixedDeltaTime();
    controller->Visuals()->FillBar(timer / threshold);
}

void PlayerTrigger::Finish() {
    ResetBar();
    timer = 0.0f;
}

void PlayerTrigger::ResetBar() {
    controller->Visuals()->ResetBar();
}
