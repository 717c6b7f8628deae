/*
 * Takes one area from its saved record to its opened state. Initialize copies the record and
 * derives the price and look, PlayerEntered sets the state of the indicator that Update steps, and
 * Unlock flags and saves the purchase but leaves the visible change to a routine. SetVisuals
 * follows isUnlocked, so it has to run after that flag changes; during the unlock delay the
 * barrier still stands although the area already counts as owned.
 */
#include "game/town/Area.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/Scene.h"
#include "game/audio/Vibrator.h"
#include "game/camera/CameraFollower.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/town/LockedLook.h"
#include "game/town/PizzaShopSlot.h"
#include "game/town/UnlockPop.h"
#include "game/util/Humanizer.h"

namespace {

void Show(GameObject& object, bool shown) {
    if (object.ActiveSelf() != shown) object.SetActive(shown);
}

}  // namespace

void Area::Initialize(const GameSettings& gameSettings, GameData::AreaData AreaData) {
    settings = &gameSettings;
    indicator.isPlayerEntered = false;
    areaData = std::move(AreaData);
    id = areaData.id;
    isUnlocked = areaData.isUnlocked;
    Name = areaData.Name.value_or("");
    // The id selects the price, and an id without an entry throws here, before the label or the
    // barrier is touched.
    unlockPrice = settings->areaUnlockPricesByIds.at(static_cast<std::size_t>(id));
    unlockPriceText->SetText(Extensions::Humanizer::Humanize(static_cast<float>(unlockPrice)));
    SetVisuals();
}

void Area::SetVisuals() {
    Show(*lockGo, !isUnlocked);
    mainCollider->SetTrigger(isUnlocked);
    unlockCollider->SetEnabled(!isUnlocked);
    Show(indicator.interactionIndicatorTransform->gameObject(), !isUnlocked);
    Show(unlockPriceText->gameObject(), !isUnlocked);
    Show(unlockPriceSprite->gameObject(), !isUnlocked);
    for (LockedLook* look : lockedLooks) look->Show(!isUnlocked);
}

// Money is compared with the price only when the rider enters or leaves, so income earned while
// standing in the zone does not update the result here.
void Area::PlayerEntered(bool isEntered) {
    indicator.isPlayersContentEnough = GameManager::Instance()->EconomyManager().CheckForCurrency(
        CurrencyType::Money, static_cast<float>(unlockPrice));
    indicator.isPlayerEntered = isEntered;
}

void Area::Unlock() {
    areaData.isUnlocked = true;
    isUnlocked = true;
    GameManager::Instance()->LevelManager().SaveData(areaData);
    Vibrator::Vibrate();
    StopRoutine(unlockRoutine);
    unlockRoutine = StartRoutine(UnlockRoutine());
}

Routine Area::UnlockRoutine() {
    unlockAnimation->Play(UnlockClip);
    co_await WaitSeconds{UnlockDelay};
    CameraFollower& cam = *GameManager::Instance()->cam;
    // Queued ahead of the slot's show, and both are in the queue before cam.Show() is called at
    // the end.
    cam.queuedShows.push_back(queuedShow);
    SetVisuals();
    if (unlockPop) unlockPop->Play();
    if (pizzaShopSlot) {
        cam.queuedShows.emplace_back(&pizzaShopSlot->transform(), SlotShowOffset, SlotShowDuration,
                                     SlotShowSmoothSpeed);
        pizzaShopSlot->ResetBehaviour();
    }
    cam.Show();
}

void Area::Update() {
    indicator.Step(scene().GetTime().DeltaTime());
}
