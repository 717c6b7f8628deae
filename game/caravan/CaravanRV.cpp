/*
 * Runs the RV's till and puts its couriers to work. Customers add pizzas to currentMoney from
 * outside, Update clamps the sum and shows the full marker, and GetMoney turns it into currency
 * and starts the icons. Couriers come from the pool by one path, TakeCourier then StartCourier,
 * whether they were hired earlier or just now. Initialize doubles as the level reset, so it has to
 * leave the till, slot and customers ready for a new start.
 */
#include "game/caravan/CaravanRV.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/audio/Vibrator.h"
#include "game/caravan/CaravanRVCustomer.h"
#include "game/caravan/CaravanRVSlot.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/data/GameSettings.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerVisuals.h"
#include "game/staff/CaravanRVCourierAI.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/UIManager.h"

void CaravanRV::Initialize() {
    ResetSlot();
    currentMoney = 0;
    SpawnCouriers(CheckUnlockedCouriers());
    for (CaravanRVCustomer* customer : customers) customer->Initialize();
}

void CaravanRV::PlayerEntered(bool isEntered) {
    indicator.isPlayerEntered = isEntered;
    indicator.isPlayersContentEnough = currentMoney >= minimumMoneyToGet;
}

void CaravanRV::GetMoney() {
    GameManager& game = *GameManager::Instance();
    Vibrator::Vibrate();
    // The currency is credited here in one go and the icons are only a display, so stopping them
    // loses no money. A till of 12 at 5 a pizza earns 60.
    game.EconomyManager().EarnCurrency(
        CurrencyType::Money,
        game.LevelManager().GameSettings().moneyEarnByPizza * static_cast<float>(currentMoney));
    // Only the newest collection's icons fly.
    StopRoutine(moneyEarnVisualizeRoutine);
    // Takes the count by value and must start before the till is zeroed below, or no icon would
    // fly.
    moneyEarnVisualizeRoutine = StartRoutine(MoneyEarnVisualizeRoutine(currentMoney));
    pizzasCollected_ += currentMoney;
    currentMoney = 0;
}

// The wait follows each icon, the last one included, so 12 icons keep the routine alive for about
// 1.2 seconds; a count of 0 shows none.
Routine CaravanRV::MoneyEarnVisualizeRoutine(int count) {
    GameManager& game = *GameManager::Instance();
    for (int i = 0; i < count; ++i) {
        game.LevelManager().CurrentPlayer()->Visuals()->ResetBar();
        game.UIManager().economyUI->AnimateEarn(CurrencyType::Money, *canGetMoneySprite);
        co_await WaitSeconds{IconInterval};
    }
}

std::vector<Structs::StaffProperty> CaravanRV::CheckUnlockedCouriers() const {
    std::vector<Structs::StaffProperty> hired;
    for (const Structs::StaffProperty& staff :
         GameManager::Instance()->LevelManager().CaravanRVStaffData().staffDatas)
        if (staff.isUnlocked) hired.push_back(staff);
    return hired;
}

// Spawn points are indexed by position among the hired entries, not in the whole record. More
// hired couriers than spawn points makes at() throw std::out_of_range.
void CaravanRV::SpawnCouriers(const std::vector<Structs::StaffProperty>& staffs) {
    for (std::size_t k = 0; k < staffs.size(); ++k)
        StartCourier(TakeCourier(), staffs[k], *courierSpawnPoints.at(k));
}

// The slot is worked out again from the staff record, so the entry must already be marked unlocked
// there for the last hire to close it.
void CaravanRV::UnlockCourier(const Structs::StaffProperty& staff) {
    StartCourier(TakeCourier(), staff, *courierSpawnPoints.at(0));
    ResetSlot();
}

void CaravanRV::Update() {
    indicator.Step(scene().GetTime().DeltaTime());
    // A payment that overfills the till is lost.
    if (currentMoney > minimumMoneyToGet) currentMoney = minimumMoneyToGet;
    // Tested after the clamp, so it holds exactly when the till stands at its capacity. With a
    // capacity of 10, a till of 8 and a payment of 5 make 13, cut to 10, and the marker shows.
    canGetMoneySprite->gameObject().SetActive(currentMoney >= minimumMoneyToGet);
}

// The back pointer is set on each reset because the wiring leaves it null.
void CaravanRV::ResetSlot() {
    slot->controller = this;
    slot->ResetBehaviour();
}

OPrefabInfo& CaravanRV::TakeCourier() const {
    GameManager& game = *GameManager::Instance();
    OPrefabInfo& courier = game.PoolManager().GetFromPool(PrefabIds::CaravanRVCourier);
    courier.transform().SetParent(game.LevelManager().LevelParent());
    courier.gameObject().SetActive(true);
    return courier;
}

void CaravanRV::StartCourier(OPrefabInfo& courier, const Structs::StaffProperty& staff,
                             const Transform& spawnPoint) {
    courier.gameObject().GetComponent<CaravanRVCourierAI>()->Initialize(staff, spawnPoint.Position(),
                                                                        spawnPoint.Rotation(), *this);
}
