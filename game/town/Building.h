#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/data/GameData/BuildingData.h"
#include "game/town/InteractionIndicator.h"

class BuildingCustomer;
class ClipPlayer;
class GameObject;
class MeshFilter;
class MeshRenderer;
class SpriteRenderer;
class TextLabel3D;
class Transform;
class UnlockPop;
struct GameSettings;
struct LookLibraries;

// One customer house of the town. Locked, it shows its lock and price and can only be bought;
// unlocked, it runs an endless order cycle: a random pause, then its customer comes to the door
// and asks for a random number of pizzas, the building joins the pizza shop's ask list, and once
// the order is complete the customer pays and goes home before the next pause begins.
class Building : public Component {
  public:
    static constexpr float UnlockDelay = 2.0f;
    static constexpr const char* UnlockClip = "BuildingUnlock";

    Building() : Component(Ticks::Update) {}

    // Called by the level's start-up with the saved or default record, and again by the unlock
    // routine with the now unlocked record.
    void Initialize(const GameSettings& gameSettings, GameData::BuildingData BuildingData);
    // The rider's zone: true on enter, false on exit. Evaluates the enough rule.
    void PlayerEntered(bool isEntered);
    // One pizza has reached the customer. Never refuses one: the count may go below zero.
    void GetPizza();
    // Bought: saves the unlocked record and starts the unlock routine.
    void Unlock();
    // The look named after the building, and the lock and price exactly while locked.
    void SetVisuals();
    // The order cycle; never ends.
    Routine AskForPizza();
    // The unlock clip and a haptic pulse, then after 2 s the building starts as unlocked.
    Routine UnlockRoutine();

    // The indicator step, and nothing else.
    void Update() override;

    bool IsPlayersContentEnough() const { return indicator.isPlayersContentEnough; }
    // Where couriers drive to deliver.
    Transform* InteractionIndicatorTransform() const { return indicator.interactionIndicatorTransform; }

    // Set in the scene, then replaced from the record.
    std::string Name;
    int id = 0;
    bool isUnlocked = false;
    // Set in the scene.
    MeshFilter* meshFilter = nullptr;
    MeshRenderer* meshRenderer = nullptr;
    GameObject* lockGo = nullptr;
    BuildingCustomer* Customer = nullptr;
    TextLabel3D* unlockPriceText = nullptr;
    SpriteRenderer* unlockPriceSprite = nullptr;
    ClipPlayer* unlockAnimation = nullptr;
    UnlockPop* unlockPop = nullptr;  // when the bought building opens
    // The meshes and materials the settings' looks name.
    const LookLibraries* lookLibraries = nullptr;
    // The indicator's transform, sprite and targets (set in the scene) and the rider's state.
    InteractionIndicator indicator;

    int unlockPrice = 0;
    // Pizzas still owed in the current order; below zero when late boxes arrive.
    int needPizza = 0;
    int totalNeed = 0;
    const GameSettings* settings = nullptr;
    GameData::BuildingData buildingData;
    RoutineHandle unlockRoutine;

  private:
    // The running order cycle, so that initialising an unlocked building again never leaves
    // two cycles counting the same orders.
    RoutineHandle askRoutine_;
};
