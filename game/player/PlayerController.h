#pragma once
#include "engine/scene/Component.h"
#include "game/core/IResetable.h"
#include "game/data/GameData/MotorcycleData.h"
#include "game/data/GameData/PlayerData.h"

class PlayerAnimatorController;
class PlayerMovement;
class PlayerPizzaController;
class PlayerSoundController;
class PlayerTrigger;
class PlayerVisuals;
class Stacker;
struct GameSettings;
struct MotorcycleProperties;

// The hub of the rider. Holds its seven sibling components, the active motorcycle's settings
// and a snapshot of the saved player record, and brings them up in a fixed order: all of them
// when the level is built (complete reset), the motorcycle-dependent ones again whenever the
// upgrade panel changes the record (partial reset).
class PlayerController : public Component, public IResetable {
  public:
    // The model a saved name that matches no motorcycle falls back to.
    static constexpr const char* kFallbackMotorcycle = "Vespa";

    // The complete reset.
    void ResetBehaviour() override;
    // True: the complete reset; false: the partial reset after a purchase or a selection.
    void ResetBehaviour(bool completeReset);

    // The motorcycle the record names, the first listed with that exact name. A name listed
    // nowhere falls back to "Vespa" with one log line.
    static const ::MotorcycleProperties& ChooseMotorcycle(const GameSettings& settings,
                                                          const GameData::MotorcycleData& motorcycles,
                                                          Scene& scene);

    ::PlayerMovement* Movement() const { return movement; }
    ::PlayerTrigger* Trigger() const { return trigger; }
    ::PlayerVisuals* Visuals() const { return visuals; }
    ::PlayerAnimatorController* AnimatorController() const { return animatorController; }
    const ::MotorcycleProperties* MotorcycleProperties() const { return motorcycleProperties; }
    ::Stacker* Stacker() const { return stacker; }
    ::PlayerPizzaController* PlayerPizzaController() const { return pizzaController; }
    // A copy of the snapshot.
    GameData::PlayerData PlayerData() const { return playerData; }
    ::PlayerSoundController* PlayerSoundController() const { return playerSoundController; }

  private:
    void FindSiblings();
    void TakeSnapshot();
    void ChooseActiveMotorcycle();

    ::PlayerMovement* movement = nullptr;
    ::PlayerTrigger* trigger = nullptr;
    ::PlayerVisuals* visuals = nullptr;
    ::PlayerAnimatorController* animatorController = nullptr;
    ::PlayerPizzaController* pizzaController = nullptr;
    ::Stacker* stacker = nullptr;
    ::PlayerSoundController* playerSoundController = nullptr;
    const ::MotorcycleProperties* motorcycleProperties = nullptr;
    GameData::MotorcycleData MotorcycleData;
    GameData::PlayerData playerData;
};
