/*
 * Looks the game up afresh on each call and keeps no state.
 */
#include "game/audio/Vibrator.h"

#include "engine/platform/Haptics.h"
#include "game/core/GameManager.h"

void Vibrator::Vibrate() {
    if (GameManager* game = GameManager::Instance()) game->Services().haptics.Vibrate();
}
