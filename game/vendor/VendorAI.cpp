/*
 * Takes a vendor from its for-sale state to an endless walk, with isUnlocked choosing between the
 * two. Initialize has to come first, since it stores the settings pointer and looks up the
 * components the other methods dereference. A purchase enters through Unlock, which saves the
 * record and hands over to UnlockRoutine for the timed reveal and the start of the walk; a vendor
 * loaded as unlocked goes straight to StartPushing. After that Update drives Walk, and
 * waypointIndex and targetPosition carry the loop's progress from frame to frame.
 */
#include "game/vendor/VendorAI.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/Scene.h"
#include "game/audio/Vibrator.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MoneyBurst.h"
#include "game/town/LockedLook.h"
#include "game/town/UnlockPop.h"
#include "game/util/Humanizer.h"
#include "game/vendor/VendorAnimatorController.h"
#include "game/vendor/VendorTrigger.h"

namespace {

// The drop draws: a chance in whole percent points, then a count in tenths.
constexpr int kChanceDraws = 100;
constexpr int kTenths = 10;

void Show(GameObject& object, bool shown) {
    if (object.ActiveSelf() != shown) object.SetActive(shown);
}

}  // namespace

void VendorAI::Initialize(const GameSettings& gameSettings, GameData::VendorData VendorData,
                          GameData::AreaData areaData) {
    // Only the address is kept, so the settings object must outlive this component.
    settings = &gameSettings;
    this->VendorData = VendorData;
    this->areaData = std::move(areaData);
    indicator.isPlayerEntered = false;
    isUnlocked = this->VendorData.isUnlocked;

    unlockPrice = settings->vendorUnlockPrice;
    unlockPriceText->SetText(Extensions::Humanizer::Humanize(static_cast<float>(unlockPrice)));

    waypointIndex = 0;
    targetPosition = glm::vec3(0.0f);

    FindOwnComponents();
    // The sensor reports passed buildings through this pointer. FindOwnComponents must run before
    // this line, because trigger may still be null until then.
    trigger->vendorAI = this;

    SetVisuals();
    if (isUnlocked) StartPushing();
}

void VendorAI::FindOwnComponents() {
    if (!agent) agent = gameObject().GetComponent<NavAgent>();
    if (!animatorController) animatorController = gameObject().GetComponent<VendorAnimatorController>();
    if (!trigger) trigger = gameObject().GetComponent<VendorTrigger>();
}

void VendorAI::SetVisuals() {
    const bool locked = !isUnlocked;
    Show(*lockGo, locked);
    if (lockedLook) lockedLook->Show(locked);
    Show(indicator.interactionIndicatorTransform->gameObject(), locked);
    Show(unlockPriceText->gameObject(), locked);
    Show(unlockPriceSprite->gameObject(), locked);
    unlockCollider->SetEnabled(locked);
    rb->SetKinematic(locked);
}

void VendorAI::PlayerEntered(bool isEntered) {
    indicator.isPlayersContentEnough = GameManager::Instance()->EconomyManager().CheckForCurrency(
        CurrencyType::Money, static_cast<float>(unlockPrice));
    indicator.isPlayerEntered = isEntered;
}

// Neither checks nor charges the price. The record is changed and saved before the routine's
// waits, so leaving the game during the animation keeps the purchase, and the routine later copies
// isUnlocked from that record.
void VendorAI::Unlock() {
    VendorData.isUnlocked = true;
    GameManager::Instance()->LevelManager().SaveData(VendorData);
    Vibrator::Vibrate();
    StopRoutine(unlockRoutine);
    unlockRoutine = StartRoutine(UnlockRoutine());
}

Routine VendorAI::UnlockRoutine() {
    unlockAnimation->Play(UnlockClip);
    // The rider's zone treats the vendor as bought from here on.
    isUnlocked = VendorData.isUnlocked;
    co_await WaitSeconds{VisualsDelay};
    SetVisuals();
    if (unlockPop) unlockPop->Play();
    co_await WaitSeconds{WalkDelay};
    StartPushing();
}

void VendorAI::StartPushing() {
    UpdateDestination(settings->vendorWaypointsInWorldSpace.at(static_cast<std::size_t>(waypointIndex)));
    animatorController->animator->Play(PushState);
}

void VendorAI::IterateWaypointIndex() {
    ++waypointIndex;
    // With 4 waypoints the index goes 3, 4, then back to 0 before anyone reads it, so at() stays
    // in range.
    if (waypointIndex == static_cast<int>(settings->vendorWaypointsInWorldSpace.size())) waypointIndex = 0;
}

void VendorAI::UpdateDestination(glm::vec3 targetPos) {
    targetPosition = targetPos;
    agent->SetDestination(targetPos);
}

// With a threshold of 30, a chance draw of 30 goes on and 31 ends the call before the second draw.
// The count is drawn in tenths and cut down to whole pick-ups: 25 pays 2, while 9 pays nothing.
void VendorAI::OnPassFromBuilding() {
    Random& random = scene().GetRandom();
    const GameSettings& tuning = *settings;
    const int chance = random.Range(0, kChanceDraws);
    if (tuning.vendorSpawnPossibilityThreshold < static_cast<float>(chance)) return;
    const int count =
        random.Range(tuning.vendorMinSpawnCount * kTenths, tuning.vendorMaxSpawnCount * kTenths);
    if (count < kTenths) return;
    MoneyBurst::Pay(transform().Position(), count / kTenths);
}

void VendorAI::Update() {
    indicator.Step(scene().GetTime().DeltaTime());
    if (!isUnlocked) return;
    const GameManager* game = GameManager::Instance();
    if (!game || !agent) return;
    Walk(game->DataManager().GameSettings());
}

void VendorAI::Walk(const GameSettings& tuning) {
    // Speeds are set again on every walking frame, so a changed setting takes effect without
    // another Initialize.
    agent->SetSpeed(tuning.vendorMovementSpeed);
    agent->SetAngularSpeed(tuning.vendorRotationSpeed);
    if (glm::distance(transform().Position(), targetPosition) >= ArrivalDistance) return;
    IterateWaypointIndex();
    UpdateDestination(settings->vendorWaypointsInWorldSpace.at(static_cast<std::size_t>(waypointIndex)));
}
