#include "game/ui/UIManager.h"

#include "game/staff/HireUI.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/SettingsUI.h"

void UIManager::Initialize() {
    inGameUI->Initialize();
    economyUI->Initialize();
    pizzaShopHireUI->Initialize();
    caravanRVHireUI->Initialize();
    // The garage's panel, upgradeUI, is initialised here, last, as it joins the game.
    if (settingsUI) settingsUI->Initialize();
}
