#pragma once
#include <string>
#include <vector>

#include "app/drive/SiteZone.h"

// Both panels close with a button of this name.
inline constexpr const char* kCloseButton = "closePanelButton";

// Something still for sale in the town, and how a player buys it: by standing in its zone
// (buildings, areas, the vendor), or on a site whose panel then opens, by pressing buttons.
struct Offer {
    enum class Kind { Building, Area, Vendor, Courier, RvCourier, RiderUpgrade, StaffUpgrade, Motorcycle };

    Kind kind = Kind::Building;
    // Names the offer while it is for sale; a level offer names its level ("rider capacity 2"),
    // so a purchase makes the name go away.
    std::string name;
    float price = 0.0f;
    drive::SiteZone zone;
    // The site is open: not behind a locked area, and whatever it needs is there (a hire slot's
    // area, a courier for the staff upgrades).
    bool available = true;
    // Empty: standing in the zone buys it. Otherwise the panel's object name and the buttons to
    // press in order (a page tab first where the panel has pages).
    std::string panel;
    std::vector<std::string> presses;
};
