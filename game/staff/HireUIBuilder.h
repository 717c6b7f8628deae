#pragma once
#include <string>

class Canvas;
class HireUI;
class UIManager;

// What tells one hire panel from the other.
struct HirePanelSpec {
    std::string rootName;  // the panel's root object: "HireUI:shop", "HireUI:rv"
    std::string dataName;  // the record it serves
    std::string title;
};

// Lays a hire panel out on a portrait screen canvas (1080 x 1920 reference), hidden: a dimmed
// backdrop that keeps presses off the joystick, and a card with the title, one tick place per
// courier place, the big hire button ("upgradeButton", the price beside the money icon in
// "upgradeText") and the close button ("closePanelButton"). Needs the hire and money sprites.
HireUI& BuildHireUI(Canvas& canvas, const HirePanelSpec& spec);

// Registers the hire sprites and builds both panels, the pizza shop's ("HireUI:shop") and the
// caravan RV's ("HireUI:rv", dataName "CaravanRVStaffData"), as the manager's pizzaShopHireUI
// and caravanRVHireUI.
void BuildHirePanels(Canvas& canvas, UIManager& manager);
