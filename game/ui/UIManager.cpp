#include "game/ui/UIManager.h"

#include "game/ui/InGameUI.h"

void UIManager::Initialize() {
    inGameUI->Initialize();
    // Panels of the economy, staff and garage: economyUI, then pizzaShopHireUI and
    // caravanRVHireUI, then upgradeUI are initialised here, in that order, as they join the game.
}
