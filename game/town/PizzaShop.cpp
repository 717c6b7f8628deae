/*
 * Runs the shop's couriers, its hire slot and its floor marker. Initialize prepares the slot and
 * brings out a courier for each staff record already unlocked, while UnlockCourier adds a single
 * one for a new hire. Both take a courier from the pool and then start it with its record and
 * spawn point.
 */
#include "game/town/PizzaShop.h"

#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/data/GameSettings.h"
#include "game/player/PlayerController.h"
#include "game/stacking/Stacker.h"
#include "game/staff/CourierAI.h"
#include "game/town/PizzaShopSlot.h"

void PizzaShop::Initialize() {
    ResetSlot();
    SpawnCouriers(CheckUnlockedCouriers());
}

void PizzaShop::PlayerEntered(bool isEntered) {
    const LevelManager& level = GameManager::Instance()->LevelManager();
    const int capacity = level.GameSettings().playerStackCapacitiesByLevel.at(
        static_cast<std::size_t>(level.PlayerData().currentStackCapacityLevel));
    const auto carried = static_cast<int>(level.CurrentPlayer()->Stacker()->Stacks().size());
    indicator.isPlayerEntered = isEntered;
    // "Enough" here means room for another box: with a capacity of 6, carrying 5 passes and
    // carrying 6 does not.
    indicator.isPlayersContentEnough = carried < capacity;
}

std::vector<Structs::StaffProperty> PizzaShop::CheckUnlockedCouriers() const {
    std::vector<Structs::StaffProperty> hired;
    for (const Structs::StaffProperty& staff : GameManager::Instance()->LevelManager().StaffData().staffDatas)
        if (staff.isUnlocked) hired.push_back(staff);
    return hired;
}

// The k-th hired courier starts at the k-th spawn point, so there must be at least as many points
// as hired couriers; at() throws otherwise.
void PizzaShop::SpawnCouriers(const std::vector<Structs::StaffProperty>& staffs) {
    for (std::size_t k = 0; k < staffs.size(); ++k)
        StartCourier(TakeCourier(), staffs[k], *courierSpawnPoints.at(k));
}

// A new hire starts at the first spawn point, and the slot is then reset.
void PizzaShop::UnlockCourier(const Structs::StaffProperty& staff) {
    StartCourier(TakeCourier(), staff, *courierSpawnPoints.at(0));
    ResetSlot();
}

void PizzaShop::Update() {
    indicator.Step(scene().GetTime().DeltaTime());
}

void PizzaShop::ResetSlot() {
    // Set before the reset, so the slot already knows its shop when ResetBehaviour runs.
    slot->controller = this;
    slot->ResetBehaviour();
}

// Returns the courier active and under the level's parent but without its record; StartCourier
// must follow.
OPrefabInfo& PizzaShop::TakeCourier() const {
    GameManager& game = *GameManager::Instance();
    OPrefabInfo& courier = game.PoolManager().GetFromPool(PrefabIds::Courier);
    courier.transform().SetParent(game.LevelManager().LevelParent());
    courier.gameObject().SetActive(true);
    return courier;
}

void PizzaShop::StartCourier(OPrefabInfo& courier, const Structs::StaffProperty& staff,
                             const Transform& spawnPoint) {
    courier.gameObject().GetComponent<CourierAI>()->Initialize(staff, spawnPoint.Position(),
                                                               spawnPoint.Rotation(), *this);
}
