/*
 * Writes the picnic's tuning into the settings as the game starts, and reaches the caravan and its
 * guests through the running level, so the other helpers need a started game.
 */
#include "tests/game/picnic/PicnicFixture.h"

#include "engine/scene/Scene.h"
#include "game/core/LevelManager.h"
#include "game/picnic/PicnicCaravan.h"
#include "game/picnic/PicnicCustomerAI.h"
#include "game/town/Area.h"

bool PicnicFixture::StartPicnic(float callInterval, int maxAICount) {
    return StartGame([=](SettingsAssets& assets) {
        assets.gameSettings.PicnicAiCallRoutineDuration = callInterval;
        assets.gameSettings.picnicAreaMaxAICount = maxAICount;
    });
}

PicnicCaravan& PicnicFixture::Caravan() {
    return *Level().CurrentPicnicCaravan();
}

void PicnicFixture::UnlockPicnicArea() {
    // Sets just the flag; nothing is paid.
    Caravan().areaToUnlock->isUnlocked = true;
}

std::vector<PicnicCustomerAI*> PicnicFixture::GuestsInPlay() {
    std::vector<PicnicCustomerAI*> guests;
    // Pooled guests are scene objects too; being active in the hierarchy tells those in play
    // apart.
    for (const auto& object : GetScene().Objects())
        if (auto* guest = object->GetComponent<PicnicCustomerAI>(); guest && object->ActiveInHierarchy())
            guests.push_back(guest);
    return guests;
}
