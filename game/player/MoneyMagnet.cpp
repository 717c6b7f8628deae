#include "game/player/MoneyMagnet.h"

#include <algorithm>

#include "engine/math/Interpolation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/UIManager.h"

namespace {

// The rider's zone collider sits on a child of the rider, but the rider's own object is tagged
// "Player" too and its body collider meets the zone as well: the rider is whoever carries the
// collider's rigid body, not simply the collider's parent.
Transform& RiderOf(const Collider& playerCollider) {
    if (const RigidBody* body = playerCollider.AttachedRigidbody()) return body->transform();
    Transform* parent = playerCollider.transform().Parent();
    return parent ? *parent : playerCollider.transform();
}

}  // namespace

void MoneyMagnet::Awake() {
    if (!rb) rb = gameObject().GetComponent<RigidBody>();
    if (cols.empty()) cols = gameObject().GetComponents<Collider>();
}

void MoneyMagnet::ZoneEntered(Collider& other) {
    if (!other.CompareTag(Constants::Tags::Player)) return;
    player = &RiderOf(other);
    timer = 0.0f;
    move = true;
}

void MoneyMagnet::Update() {
    if (!move) return;
    if (math::Distance(player->Position(), transform().Position()) <= kCollectDistance) {
        Collect();
        return;
    }
    const float frameTime = scene().GetTime().DeltaTime();
    timer += frameTime;
    if (timer >= kWaitSeconds) Fly(frameTime);
}

void MoneyMagnet::OnDisable() {
    // The level may take a pick-up back mid-flight (scene limit, level cleared): it must come
    // out of the pool resting, not flying toward a rider it met in its last use.
    Rest();
}

void MoneyMagnet::Collect() {
    GameManager& game = *GameManager::Instance();
    LevelManager& level = game.LevelManager();
    OPrefabInfo& info = *gameObject().GetComponent<OPrefabInfo>();
    move = false;
    SetCollidersEnabled(true);
    // Out of both lists before it is pooled: it no longer counts toward the scene's limit and a
    // later ClearLevel must not hand it back a second time.
    std::erase(level.CurrentObjects(), &transform());
    std::erase(level.currentMoneys, &info);
    game.PoolManager().RePoolObject(info);
    game.EconomyManager().EarnCurrency(CurrencyType::Money, level.GameSettings().moneyEarnByPizza);
    game.UIManager().economyUI->AnimateEarn(CurrencyType::Money, transform());
    rb->SetKinematic(false);
    game.AudioManager().PlayGlobal("coin", SoundType::Sfx);
}

void MoneyMagnet::Fly(float frameTime) {
    rb->SetKinematic(true);
    SetCollidersEnabled(false);
    transform().SetPosition(math::Lerp(transform().Position(), player->Position(), frameTime * kFlightRate));
}

void MoneyMagnet::SetCollidersEnabled(bool enabled) {
    for (Collider* collider : cols) collider->SetEnabled(enabled);
}

void MoneyMagnet::Rest() {
    move = false;
    timer = 0.0f;
    player = nullptr;
    SetCollidersEnabled(true);
    rb->SetKinematic(false);
}
