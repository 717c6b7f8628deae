#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/camera/QueuedShow.h"
#include "game/data/GameData/AreaData.h"
#include "game/town/InteractionIndicator.h"

class ClipPlayer;
class Collider;
class GameObject;
class PizzaShopSlot;
class SpriteRenderer;
class TextLabel3D;
class LockedLook;
class UnlockPop;
struct GameSettings;

// A part of the town the player buys. Locked, a solid barrier keeps the rider off its ground and
// its unlock zone shows the lock, the price and an interaction indicator. Bought, it is saved as
// unlocked at once; after the 2 s unlock clip the barrier becomes a pass-through volume, the zone
// switches off and the camera flies over the area (and over the hire slot it holds).
class Area : public Component {
  public:
    static constexpr float UnlockDelay = 2.0f;
    static constexpr const char* UnlockClip = "BuildingUnlock";
    // How the camera shows the hire slot the area opens.
    static constexpr math::Vec3 SlotShowOffset{0.0f, 25.0f, 20.0f};
    static constexpr float SlotShowDuration = 4.2f;
    static constexpr float SlotShowSmoothSpeed = 3.0f;

    Area() : Component(Ticks::Update) {}

    // Called once by the level's start-up with the saved or default record.
    void Initialize(const GameSettings& gameSettings, GameData::AreaData AreaData);
    // The rider's unlock zone: true on enter, false on exit. Evaluates the enough rule.
    void PlayerEntered(bool isEntered);
    // Bought: saves the unlocked record at once, pulses and starts the unlock routine. The
    // buyer takes unlockPrice from the ledger right after.
    void Unlock();
    // Lock, price, indicator, barrier and unlock zone, all from isUnlocked.
    void SetVisuals();
    // The clip, then 2 s later the area opens and the camera shows it.
    Routine UnlockRoutine();

    // The indicator step, and nothing else.
    void Update() override;

    const GameData::AreaData& AreaData() const { return areaData; }
    void SetAreaData(GameData::AreaData data) { areaData = std::move(data); }
    bool IsPlayersContentEnough() const { return indicator.isPlayersContentEnough; }
    void SetIsPlayersContentEnough(bool enough) { indicator.isPlayersContentEnough = enough; }

    // Set in the scene, then replaced from the record.
    std::string Name;
    int id = 0;
    bool isUnlocked = false;
    // Set in the scene.
    GameObject* lockGo = nullptr;
    TextLabel3D* unlockPriceText = nullptr;
    SpriteRenderer* unlockPriceSprite = nullptr;
    Collider* mainCollider = nullptr;    // the barrier
    Collider* unlockCollider = nullptr;  // the unlock zone, tag "AreaUnlock"
    QueuedShow queuedShow{nullptr, math::Zero, 0.0f, 0.0f};
    ClipPlayer* unlockAnimation = nullptr;
    UnlockPop* unlockPop = nullptr;  // when the bought area opens, at its pad
    // The businesses the area holds, greyed while it is locked.
    std::vector<LockedLook*> lockedLooks;
    PizzaShopSlot* pizzaShopSlot = nullptr;  // the hire slot opening with this area, if any
    // The indicator's transform, sprite and targets (set in the scene) and the rider's state.
    InteractionIndicator indicator;

    int unlockPrice = 0;
    const GameSettings* settings = nullptr;
    GameData::AreaData areaData;
    RoutineHandle unlockRoutine;
};
