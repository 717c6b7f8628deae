/*
 * Builds the list of what can still be bought by reading the live game state, without changing it.
 * One short-lived catalog walks the buildings, areas, vendor, hire slots and garage in turn, and
 * each step appends to the same list through Add. Things sold by standing in a zone go in
 * directly, while those sold from a panel also get the panel's name and its button presses. An
 * offer that cannot be reached yet stays in the list, marked as unavailable. The result is a
 * snapshot, so it has to be listed again after a purchase.
 */
#include "app/bot/OfferCatalog.h"

#include <algorithm>

#include "app/bot/TownView.h"
#include "engine/scene/GameObject.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/data/MotorcycleProperties.h"
#include "game/staff/HireUI.h"
#include "game/town/Area.h"
#include "game/town/Building.h"
#include "game/ui/UIManager.h"

namespace {
using drive::SiteZone;

// Holds references into the view and the town, so it must not outlive them. The barriers are taken
// once at construction, and each offer is tested against that same set.
struct Catalog {
    const TownView& view;
    const GameSettings& settings;
    LevelManager& level;
    const BuiltTown& town;
    std::vector<drive::Barrier> barriers;
    std::vector<Offer> offers;

    void Add(Offer::Kind kind, std::string name, float price, const TownZone& zone, bool available = true) {
        Offer offer{kind, std::move(name), price, SiteZone::Of(zone), available, {}, {}};
        // Both conditions must hold: the caller's own, and that no locked barrier closes off the
        // zone's point.
        offer.available = available && TownView::IsOpen(offer.zone.point, barriers);
        offers.push_back(std::move(offer));
    }
    void AddPanel(Offer::Kind kind, std::string name, float price, const TownZone& zone, bool available,
                  std::string panel, std::vector<std::string> presses) {
        Add(kind, std::move(name), price, zone, available);
        // Add has just appended this offer, so back() is the one to complete.
        offers.back().panel = std::move(panel);
        offers.back().presses = std::move(presses);
    }

    void Buildings() {
        for (const BuiltBuilding& built : town.buildings) {
            // The id in the name keeps two buildings apart that share a display name.
            const Building* b = built.object->GetComponent<Building>();
            if (b && !b->isUnlocked)
                Add(Offer::Kind::Building, "building " + std::to_string(b->id) + " (" + b->Name + ")",
                    static_cast<float>(b->unlockPrice), built.zone);
        }
    }
    void Areas() {
        for (const BuiltArea& built : town.areas) {
            const Area* a = built.object->GetComponent<Area>();
            if (a && !a->isUnlocked)
                Add(Offer::Kind::Area, "area " + std::to_string(a->id) + " (" + a->Name + ")",
                    static_cast<float>(a->unlockPrice), built.unlockZone);
        }
    }
    void Vendor() {
        // Without a vendor in the scene there is nobody to unlock, whatever the saved data says.
        if (level.VendorAI() && !level.VendorData().isUnlocked)
            Add(Offer::Kind::Vendor, "vendor", static_cast<float>(settings.vendorUnlockPrice),
                town.vendor.unlockZone);
    }
    // Offers only the next hire, priced by how many are already unlocked and not by which ones.
    // With two hired, the third is offered as "shop courier 3" at prices[2]. Nothing is added once
    // the places or the price list run out.
    void Hire(Offer::Kind kind, const char* what, const GameData::StaffData& staff,
              const std::vector<float>& prices, const BuiltHireSlot& slot, bool slotOpen,
              const HireUI& panel) {
        const auto hired = static_cast<std::size_t>(std::count_if(
            staff.staffDatas.begin(), staff.staffDatas.end(), [](const auto& s) { return s.isUnlocked; }));
        const std::size_t places = settings.staffProperties.staffDatas.size();
        if (hired >= places || hired >= prices.size()) return;
        AddPanel(kind, std::string(what) + " " + std::to_string(hired + 1), prices[hired], slot.zone,
                 slotOpen, panel.gameObject().Name(), {"upgradeButton"});
    }
    void Couriers() {
        const UIManager& ui = view.GetGame().Manager().UIManager();
        // The shop's hire slot lies in an area of its own, so that area must be unlocked as well
        // as the way to the slot being open.
        const bool shopSlotOpen =
            town.areas.at(town.pizzaShop.slotAreaIndex).object->GetComponent<Area>()->isUnlocked;
        Hire(Offer::Kind::Courier, "shop courier", level.StaffData(), settings.staffUnlockPrices,
             town.pizzaShop.slot, shopSlotOpen, *ui.pizzaShopHireUI);
        // The caravan RV's slot has no area to wait for: it passes true, and the barriers alone
        // decide.
        if (level.CurrentCaravanRV())
            Hire(Offer::Kind::RvCourier, "caravan RV courier", level.CaravanRVStaffData(),
                 settings.rvstaffUnlockPrices, town.caravanRV.slot, true, *ui.caravanRVHireUI);
    }

    // Offers one step above the current level, with the price list indexed by the level being
    // bought. At level 1 of three (0 to 2) the offer is level 2 at prices[2]; at level 2 the next
    // would be 3, which is not below 3, so nothing is added. The tab comes first in the presses
    // because the group's button is on that page.
    void Level(Offer::Kind kind, const std::string& what, int current, std::size_t levels,
               const std::vector<float>& prices, bool available, const char* tab, const std::string& group) {
        const auto next = static_cast<std::size_t>(current) + 1;
        if (next >= levels || next >= prices.size()) return;
        AddPanel(kind, what + " " + std::to_string(next), prices[next], town.upgradeGarage.zone, available,
                 garage_panel::Panel, {tab, group});
    }
    void Garage() {
        if (!view.GetGame().Manager().UIManager().upgradeUI) return;
        const GameData::PlayerData player = level.PlayerData();
        const GameData::StaffData& couriers = level.StaffData();
        // Only the shop's couriers count here, not the caravan RV's. Until one is hired, staff
        // upgrades are listed but unavailable, so they still count as unsold.
        const bool anyCourier = std::any_of(couriers.staffDatas.begin(), couriers.staffDatas.end(),
                                            [](const auto& s) { return s.isUnlocked; });
        using K = Offer::Kind;
        using namespace garage_panel;
        for (const LevelUpgrade& upgrade : settings.levelUpgrades) {
            const bool staff = upgrade.ForStaff();
            Level(staff ? K::StaffUpgrade : K::RiderUpgrade, upgrade.offerName,
                  upgrade.CurrentLevel(player, couriers), upgrade.LevelCount(settings),
                  upgrade.Prices(settings), !staff || anyCourier, staff ? StaffTab : PlayerTab,
                  upgrade.groupName);
        }
        // The saved data tells which motorcycles are owned and the settings hold the prices, so
        // the two are matched by name. An entry without a name or without a matching model is left
        // out, as it has no price to offer. The same name serves as the offer's name and as the
        // button to press.
        for (const auto& owned : player.motorcycleData.motorcycleDatas) {
            if (owned.isUnlocked || !owned.Name) continue;
            const auto& models = settings.motorcycleProperties;
            const auto model = std::find_if(models.begin(), models.end(),
                                            [&](const auto& m) { return m.MotorcycleName == *owned.Name; });
            if (model == models.end()) continue;
            AddPanel(K::Motorcycle, *owned.Name, model->buyPrice, town.upgradeGarage.zone, true, Panel,
                     {PlayerTab, *owned.Name});
        }
    }
};
}  // namespace

std::vector<Offer> ListOffers(const TownView& view) {
    const BuiltTown& town = view.GetGame().Town();
    // The initialisers follow the order of Catalog's fields, so a new field needs its value at the
    // same position here.
    Catalog catalog{view, view.Settings(), view.Level(), town, drive::LockedBarriers(town), {}};
    catalog.Buildings();
    catalog.Areas();
    catalog.Vendor();
    catalog.Couriers();
    catalog.Garage();
    // The list is a member, not a local variable, so without the move it would be copied on
    // return.
    return std::move(catalog.offers);
}

// Tests the same three conditions that make Vendor, Couriers and Garage skip their offers; a
// change to one of those belongs here too.
std::vector<std::string> MissingSites(const TownView& view) {
    std::vector<std::string> missing;
    if (!view.Level().VendorAI()) missing.push_back("the vendor");
    if (!view.Level().CurrentCaravanRV()) missing.push_back("the caravan RV (its couriers and till)");
    if (!view.GetGame().Manager().UIManager().upgradeUI) missing.push_back("the garage's upgrade panel");
    return missing;
}
