/*
 * Initializes the panels in a fixed order; the first five must be set, while the settings panel
 * may be null.
 */
#include "game/ui/UIManager.h"

#include "game/player/UpgradeUI.h"
#include "game/staff/HireUI.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/SettingsUI.h"

void UIManager::Initialize() {
    inGameUI->Initialize();
    economyUI->Initialize();
    pizzaShopHireUI->Initialize();
    caravanRVHireUI->Initialize();
    upgradeUI->Initialize();
    if (settingsUI) settingsUI->Initialize();
}
