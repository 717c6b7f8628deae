/*
 * Turns the rider's contact with tagged zones into timed actions: taking and delivering pizzas,
 * buying sites, opening panels and collecting money. The physics callbacks look up the zone's row
 * in zoneKinds and run its enter, stay or exit function. Enter remembers the site, stay charges
 * toward its action, and exit forgets the site. One timer and one bar serve all the zones, so an
 * accepted entry into any of them restarts the charge. The controller must be set before a zone is
 * met, as the bar and the stack are reached through it.
 */
#include "game/player/PlayerTrigger.h"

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
// Sites that are told the rider came and went.
template <class Site>
bool Announce(Site*& entered, Site& site) {
    // Returning true in every case makes OnTriggerEnter restart the charge, even for a site that
    // has nothing to offer at the moment.
    entered = &site;
    site.PlayerEntered(true);
    return true;
}
template <class Site>
void LeaveAnnounced(Site*& entered) {
    if (entered) entered->PlayerEntered(false);
    entered = nullptr;
}

// Sites that open a panel: a visit whose panel is open already does not charge again.
template <class Site>
bool Visit(Site*& entered, Site& site) {
    // The site is remembered even when its panel is open, so that LeaveVisited can still tell it
    // that the rider left.
    entered = &site;
    return !site.IsInside();
}
template <class Site>
void LeaveVisited(Site*& entered) {
    if (entered) entered->PlayerExited();
    entered = nullptr;
}

const LevelManager& Level() {
    return GameManager::Instance()->LevelManager();
}

// A negative level becomes a huge index, which the at() lookups refuse with an exception instead
// of reading outside the table.
std::size_t TableIndex(int level) {
    return static_cast<std::size_t>(level);
}
}  // namespace

// One row per zone tag, in the order tag, enter, stay, exit. Each kind has a single entered
// pointer: a later entry of the same kind replaces it, and exit clears it without asking which
// zone was left, so the stay functions test it before use. A new kind needs its own pointer, a row
// here and a larger array size.
const std::array<PlayerTrigger::ZoneKind, 8> PlayerTrigger::zoneKinds{{
    {Constants::Tags::PizzaShop,
     [](PlayerTrigger& t, Collider& zone) {
         return Announce(t.enteredPizzaShop, SiteInParents<PizzaShop>(zone));
     },
     [](PlayerTrigger& t, Collider& zone) {
         if (t.enteredPizzaShop) t.CollectPizzas(zone);
     },
     [](PlayerTrigger& t) { LeaveAnnounced(t.enteredPizzaShop); }},
    {Constants::Tags::Building,
     [](PlayerTrigger& t, Collider& zone) {
         return Announce(t.enteredBuilding, SiteInParents<Building>(zone));
     },
     [](PlayerTrigger& t, Collider&) {
         if (t.enteredBuilding) t.DeliverOrBuy();
     },
     [](PlayerTrigger& t) { LeaveAnnounced(t.enteredBuilding); }},
    {Constants::Tags::PizzaShopSlot,
     [](PlayerTrigger& t, Collider& zone) {
         return Visit(t.enteredPizzaShopSlot, SiteInParents<PizzaShopSlot>(zone));
     },
     [](PlayerTrigger& t, Collider&) {
         if (t.enteredPizzaShopSlot) t.OpenHireSlot();
     },
     [](PlayerTrigger& t) { LeaveVisited(t.enteredPizzaShopSlot); }},
    {Constants::Tags::UpgradeGarage,
     [](PlayerTrigger& t, Collider& zone) {
         return Visit(t.enteredUpgradeGarage, SiteInParents<UpgradeGarage>(zone));
     },
     [](PlayerTrigger& t, Collider&) {
         if (t.enteredUpgradeGarage) t.OpenUpgradeGarage();
     },
     [](PlayerTrigger& t) { LeaveVisited(t.enteredUpgradeGarage); }},
    {Constants::Tags::AreaUnlock,
     [](PlayerTrigger& t, Collider& zone) { return Announce(t.enteredArea, SiteInParents<Area>(zone)); },
     [](PlayerTrigger& t, Collider&) {
         if (t.enteredArea && !t.enteredArea->isUnlocked) t.Buy(*t.enteredArea);
     },
     [](PlayerTrigger& t) { LeaveAnnounced(t.enteredArea); }},
    {Constants::Tags::Vendor,
     [](PlayerTrigger& t, Collider& zone) {
         return Announce(t.enteredVendor, SiteInParents<VendorAI>(zone));
     },
     [](PlayerTrigger& t, Collider&) {
         if (t.enteredVendor && !t.enteredVendor->isUnlocked) t.Buy(*t.enteredVendor);
     },
     [](PlayerTrigger& t) { LeaveAnnounced(t.enteredVendor); }},
    {Constants::Tags::CaravanRVSlot,
     [](PlayerTrigger& t, Collider& zone) {
         return Visit(t.enteredCaravanRVSlot, SiteOnZone<CaravanRVSlot>(zone));
     },
     [](PlayerTrigger& t, Collider&) {
         if (t.enteredCaravanRVSlot) t.OpenCaravanRVHireSlot();
     },
     [](PlayerTrigger& t) { LeaveVisited(t.enteredCaravanRVSlot); }},
    {Constants::Tags::CaravanRV,
     [](PlayerTrigger& t, Collider& zone) {
         return Announce(t.enteredCaravanRV, SiteInParents<CaravanRV>(zone));
     },
     [](PlayerTrigger& t, Collider&) {
         if (t.enteredCaravanRV) t.CollectTakings();
     },
     [](PlayerTrigger& t) { LeaveAnnounced(t.enteredCaravanRV); }},
}};

// Null means the tag has no row; entering or staying in such a collider then does nothing.
const PlayerTrigger::ZoneKind* PlayerTrigger::KindOf(const GameObject& zone) {
    for (const ZoneKind& kind : zoneKinds)
        if (zone.CompareTag(kind.tag)) return &kind;
    return nullptr;
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    const ZoneKind* kind = KindOf(other.gameObject());
    // The order matters: the contact is recorded first, and the site's enter function runs only if
    // that contact counts as a new entry. When a site with an open panel answers false, the timer
    // and the bar stay as they are.
    if (!kind || !contacts.Enter(other) || !kind->enter(*this, other)) return;
    ResetBar();
    timer = 0.0f;
    Vibrator::Vibrate();
}

void PlayerTrigger::OnTriggerStay(Collider& other) {
    const ZoneKind* kind = KindOf(other.gameObject());
    // Charge adds a whole physics step per call, so acting on several of the rider's colliders in
    // one tick would fill the bar too fast.
    if (kind && contacts.Stay(other)) kind->stay(*this, other);
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
    const ZoneKind* kind = KindOf(other.gameObject());
    // Another of the rider's colliders is still inside: the rider has not left yet.
    if (kind && !contacts.Exit(other)) return;
    // Leaving a collider without a row skips this but still clears the bar; a charge running
    // elsewhere redraws it from the timer on its next tick.
    if (kind) kind->exit(*this);
    // The timer stays where it is; the next entry restarts it.
    ResetBar();
}

void PlayerTrigger::CollectPizzas(Collider& other) {
    const GameSettings& settings = Level().GameSettings();
    const GameData::PlayerData& player = Level().PlayerData();
    const int capacity =
        settings.playerStackCapacitiesByLevel.at(TableIndex(player.currentStackCapacityLevel));
    // Tested before charging, so the bar does not fill for a full stack. With a capacity of 3, the
    // third box ends the charging until one is handed over.
    if (static_cast<int>(controller->Stacker()->Stacks().size()) >= capacity) return;
    const float chargeTime =
        settings.playerChargeSpeedsByLevel.at(TableIndex(player.currentChargeSpeedLevel));
    Charge(chargeTime);
    if (timer <= chargeTime) return;
    // The new box starts at the zone's own object.
    controller->PlayerPizzaController()->TakePizza(other.transform());
    // The timer starts again from 0, so a rider who stays takes one box per full charge.
    Finish();
}

void PlayerTrigger::DeliverOrBuy() {
    if (enteredBuilding->isUnlocked)
        Deliver();
    else
        Buy(*enteredBuilding);
}

void PlayerTrigger::Deliver() {
    // Without an open order or a box to give, the timer is left where it is, not cleared.
    if (enteredBuilding->needPizza < 1 || controller->Stacker()->Stacks().empty()) return;
    Charge(DeliveryChargeTime);
    if (timer <= DeliveryChargeTime) return;
    controller->PlayerPizzaController()->GivePizza(enteredBuilding);
    Finish();
}

// Works for any site with an unlockPrice and an Unlock method; here these are buildings, areas and
// vendors.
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
    // The purchase object's scope has ended by now, so the sound is not part of the payment.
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
    // The callers test IsInside before coming here, so no charge builds up behind the open panel.
    // If the panel closes while the rider is still in the zone, the full wait is needed again.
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

// The threshold must be above zero, as it divides the timer. Callers act only once the timer is
// strictly past it: with a threshold of 0.5 and a step of 0.25, the third call completes the
// charge at 0.75, and the bar is given 0.5, 1 and then 1.5.
void PlayerTrigger::Charge(float threshold) {
    timer += scene().GetTime().FixedDeltaTime();
    controller->Visuals()->FillBar(timer / threshold);
}

// Ends a completed charge. ResetBar alone empties only the display and leaves the timer running on
// from its old value.
void PlayerTrigger::Finish() {
    ResetBar();
    timer = 0.0f;
}

void PlayerTrigger::ResetBar() {
    controller->Visuals()->ResetBar();
}
