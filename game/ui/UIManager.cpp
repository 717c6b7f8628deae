#include "game/ui/UIManager.h"

#include "game/ui/EconomyUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/SettingsUI.h"

void UIManager::Initialize() {
    inGameUI->Initialize();
    economyUI->Initialize();
    // Panels of the staff and garage: pizzaShopHireUI and caravanRVHireUI, then upgradeUI are
    // initialised here, in that order, as they join the game.
    if (settingsUI) settingsUI->Initialize();
}
