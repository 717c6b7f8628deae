/*
 * Brings up the rider's components and picks the motorcycle they are set up with. A reset copies
 * the saved player record from the level, matches its motorcycle name against the settings and
 * passes the resulting properties to the components. The complete reset also looks the components
 * up and ties the rider to the level and the camera, so it has to run before a partial one, which
 * reuses the stored pointers.
 */
#include "game/player/PlayerController.h"

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/camera/CameraFollower.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/player/PlayerAnimatorController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerPizzaController.h"
#include "game/player/PlayerSoundController.h"
#include "game/player/PlayerTrigger.h"
#include "game/player/PlayerVisuals.h"
#include "game/stacking/Stacker.h"

namespace {

// Compares names exactly, case included; the first match wins and null means none. The pointer
// refers into the settings' own list, so it is valid as long as that list is neither changed nor
// destroyed.
const ::MotorcycleProperties* FindMotorcycle(const GameSettings& settings, const std::string& name) {
    for (const ::MotorcycleProperties& motorcycle : settings.motorcycleProperties)
        if (motorcycle.MotorcycleName == name) return &motorcycle;
    return nullptr;
}

LevelManager& Level() {
    return GameManager::Instance()->LevelManager();
}

}  // namespace

const ::MotorcycleProperties& PlayerController::ChooseMotorcycle(const GameSettings& settings,
                                                                 const GameData::MotorcycleData& motorcycles,
                                                                 Scene& scene) {
    const std::string saved = motorcycles.activeMotorcycleName.value_or("");
    if (const ::MotorcycleProperties* active = FindMotorcycle(settings, saved)) return *active;
    // The save and the settings are out of step; riding the default model keeps the game going.
    const ::MotorcycleProperties* fallback = FindMotorcycle(settings, kFallbackMotorcycle);
    if (!fallback)
        throw std::logic_error("PlayerController: the settings list no motorcycle named \"Vespa\"");
    scene.GetLog().Write("No motorcycle named \"" + saved + "\" in the settings; riding \"" +
                         std::string(kFallbackMotorcycle) + "\" instead.");
    return *fallback;
}

void PlayerController::ResetBehaviour() {
    // The order matters: the later steps use the sibling pointers, and the choice reads the record
    // copied by TakeSnapshot.
    FindSiblings();
    TakeSnapshot();
    ChooseActiveMotorcycle();
    playerSoundController->Initialize(this, *motorcycleProperties);
    trigger->controller = this;
    visuals->Initialize(this, *motorcycleProperties);
    animatorController->Initialize(this, *motorcycleProperties);
    pizzaController->Initialize(this);
    // The movement finds the wheels and the handle bar among the parts the visuals just built.
    movement->Initialize(this, *motorcycleProperties);
    // From here on the carried boxes trail the rider in world space instead of riding along.
    LevelManager& level = Level();
    stacker->StackHolder()->SetParent(level.LevelParent());
    level.SetCurrentPlayer(this);
    // The camera jumps to the rider and the joystick is shown.
    GameManager::Instance()->cam->SetTarget(transform(), true);
}

// The partial reset keeps the sibling pointers, the stack's parent, the camera target and the
// pizza counters as they are, and repeats just the set-up that depends on the motorcycle. Visuals
// still go before movement, which looks up the rebuilt parts.
void PlayerController::ResetBehaviour(bool completeReset) {
    if (completeReset) {
        ResetBehaviour();
        return;
    }
    TakeSnapshot();
    ChooseActiveMotorcycle();
    visuals->Initialize(this, *motorcycleProperties);
    animatorController->Initialize(this, *motorcycleProperties);
    movement->Initialize(this, *motorcycleProperties);
    playerSoundController->Initialize(this, *motorcycleProperties);
}

void PlayerController::FindSiblings() {
    const GameObject& rider = gameObject();
    movement = rider.GetComponent<::PlayerMovement>();
    trigger = rider.GetComponent<::PlayerTrigger>();
    visuals = rider.GetComponent<::PlayerVisuals>();
    animatorController = rider.GetComponent<::PlayerAnimatorController>();
    stacker = rider.GetComponent<::Stacker>();
    pizzaController = rider.GetComponent<::PlayerPizzaController>();
    playerSoundController = rider.GetComponent<::PlayerSoundController>();
    // Checked together so that a rider missing a component fails here, with its name, instead of
    // at a null pointer later in the reset.
    if (!movement || !trigger || !visuals || !animatorController || !stacker || !pizzaController ||
        !playerSoundController)
        throw std::logic_error("PlayerController: '" + rider.Name() +
                               "' lacks one of the rider's components");
}

void PlayerController::TakeSnapshot() {
    // The snapshot does not follow later changes to the level's record; a reset has to run before
    // the rider sees them.
    playerData = Level().PlayerData();
    MotorcycleData = playerData.motorcycleData;
}

void PlayerController::ChooseActiveMotorcycle() {
    motorcycleProperties = &ChooseMotorcycle(Level().GameSettings(), MotorcycleData, scene());
}
