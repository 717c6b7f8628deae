/*
 * Moves pizza boxes between shop, rider and customer, and counts deliveries toward a one-time
 * camera trip. Both actions check their conditions before touching a box, work out the landing
 * point from the receiving stack, then play the sound and start the jump. GivePizza then passes to
 * CountServe, which saves the count and calls Show at the threshold. Initialize has to come first,
 * because the actions reach the rider's stack through controller.
 */
#include "game/player/PlayerPizzaController.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Vibrator.h"
#include "game/camera/CameraFollower.h"
#include "game/camera/QueuedShow.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundType.h"
#include "game/player/PlayerController.h"
#include "game/player/UpgradeGarage.h"
#include "game/stacking/StackHandOver.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "game/town/Building.h"
#include "game/town/BuildingCustomer.h"

namespace {
constexpr std::string_view kPop = "pop";
const math::Vec3 kGarageShowOffset = math::Right * 15.0f + math::Up * 15.0f + math::Forward * 40.0f;
constexpr float kGarageShowDuration = 6.0f;
constexpr float kGarageShowSmoothSpeed = 3.0f;
}  // namespace

void PlayerPizzaController::Initialize(PlayerController* instance) {
    controller = instance;
    const GameManager& game = *GameManager::Instance();
    // A save without the key starts at 0. With a threshold of 3, a saved 3 marks the hint as
    // shown, so it does not play again after a reload.
    serveCount = game.DataManager().GetData(ServeCountKey, 0);
    showedUpgrade = serveCount >= game.LevelManager().GameSettings().playerUpgradeShowServeThreshold;
}

void PlayerPizzaController::TakePizza(Transform& pizzaShop) {
    GameManager& game = *GameManager::Instance();
    LevelManager& level = game.LevelManager();
    const GameSettings& settings = level.GameSettings();
    Stacker& stacker = *controller->Stacker();
    // at throws for a level outside the capacity list; a negative level becomes a huge index and
    // is refused as well.
    const int capacity = settings.playerStackCapacitiesByLevel.at(
        static_cast<std::size_t>(level.PlayerData().currentStackCapacityLevel));
    if (static_cast<int>(stacker.Stacks().size()) >= capacity) return;

    OPrefabInfo& copy = game.PoolManager().GetFromPool(PrefabIds::PizzaBox);
    StackableBase& box = *copy.gameObject().GetComponent<StackableBase>();
    copy.gameObject().SetActive(true);
    copy.transform().SetParent(level.LevelParent());
    copy.transform().SetPosition(pizzaShop.Position());
    level.CurrentObjects().push_back(&copy.transform());

    // Taken before Stack adds the box, so the target is worked out from the stack without it.
    const math::Vec3 target = StackHandOver::JumpTarget(stacker, settings.stackOffsetBetween);
    game.AudioManager().PlayGlobal(kPop, SoundType::Sfx);
    StackHandOver::JumpTo(box, target);
    Vibrator::Vibrate();
    // Stacked at once, while the box is still in the air: the stack's pull joins the jump.
    stacker.Stack(box);
}

void PlayerPizzaController::GivePizza(Building* building) {
    Stacker& giver = *controller->Stacker();
    if (!building || giver.Stacks().empty() || building->needPizza <= 0) return;
    GameManager& game = *GameManager::Instance();

    StackableBase& box = StackHandOver::TakeTopBox(giver);
    Stacker& receiver = building->Customer->Stacker();
    const math::Vec3 target =
        StackHandOver::JumpTarget(receiver, game.LevelManager().GameSettings().stackOffsetBetween);
    game.AudioManager().PlayGlobal(kPop, SoundType::Sfx);
    building->GetPizza();
    // The callback runs on landing and holds references, so the box and both stackers must still
    // exist then.
    StackHandOver::JumpTo(box, target).OnComplete([&box, &receiver, &giver] {
        receiver.Stack(box);
        giver.Unstack(box, false);
    });
    CountServe();
    Vibrator::Vibrate();
}

void PlayerPizzaController::CountServe() {
    // Counting ends once the hint has been shown, so the saved number is not a running total of
    // deliveries.
    if (showedUpgrade) return;
    GameManager& game = *GameManager::Instance();
    ++serveCount;
    game.DataManager().SetData(ServeCountKey, serveCount);
    if (serveCount >= game.LevelManager().GameSettings().playerUpgradeShowServeThreshold) Show();
}

void PlayerPizzaController::Show() {
    GameManager& game = *GameManager::Instance();
    const UpgradeGarage* garage = game.LevelManager().CurrentUpgradeGarage();
    // Tested before the flag is set, so a failed hint is not marked as shown.
    if (!garage || !game.cam)
        throw std::logic_error("the garage hint needs the level's upgrade garage and the camera follower");
    showedUpgrade = true;
    game.cam->queuedShows.push_back(
        QueuedShow(&garage->transform(), kGarageShowOffset, kGarageShowDuration, kGarageShowSmoothSpeed));
    game.cam->Show();
}
