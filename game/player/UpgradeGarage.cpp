/*
 * Marks the rider as inside, then opens the upgrade panel and vibrates once the charge completes.
 */
#include "game/player/UpgradeGarage.h"

#include "game/audio/Vibrator.h"
#include "game/core/GameManager.h"
#include "game/player/UpgradeUI.h"
#include "game/ui/UIManager.h"

void UpgradeGarage::PlayerEntered() {
    isInside = true;
    GameManager::Instance()->UIManager().upgradeUI->OnShow();
    Vibrator::Vibrate();
}
