#include "game/ui/UIManager.h"

#include "game/ui/EconomyUI.h"

void UIManager::Initialize() {
    economyUI->Initialize();
}
