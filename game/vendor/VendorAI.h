#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "game/data/GameData/AreaData.h"
#include "game/data/GameData/VendorData.h"
#include "game/town/InteractionIndicator.h"

class ClipPlayer;
class Collider;
class GameObject;
class NavAgent;
class RigidBody;
class SpriteRenderer;
class TextLabel3D;
class VendorAnimatorController;
class VendorTrigger;
class LockedLook;
class UnlockPop;
struct GameSettings;

// The walking street vendor. Locked, it stands at its place with its lock, price and
// interaction indicator until the rider buys it in its "Vendor" zone; from then on it walks the
// settings' waypoint loop for good, and each time it passes an unlocked building that waits for
// pizzas it may drop a few money pick-ups.
class VendorAI : public Component {
  public:
    static constexpr const char* UnlockClip = "BuildingUnlock";
    static constexpr const char* PushState = "PushVendor";
    // The lock and price go this long after the purchase...
    static constexpr float VisualsDelay = 1.3f;
    // ...and the walk starts this much later still (2.0 s after the purchase).
    static constexpr float WalkDelay = 0.7f;
    // A waypoint counts as reached this close, in a straight line.
    static constexpr float ArrivalDistance = 3.0f;

    VendorAI() : Component(Ticks::Update) {}

    // Once per level build, with the loaded or default vendor record and the first area's
    // record (kept, never used). An unlocked vendor heads for waypoint 0 at once.
    void Initialize(const GameSettings& gameSettings, GameData::VendorData VendorData,
                    GameData::AreaData areaData);
    // The rider's unlock zone: true on enter, false on exit. Affordability is judged only here.
    void PlayerEntered(bool isEntered);
    // Bought: the record is saved unlocked at once, then the unlock routine runs.
    void Unlock();
    Routine UnlockRoutine();
    // Lock, indicator, price and unlock zone shown and the body kinematic exactly while locked.
    void SetVisuals();
    // The next waypoint; after the last comes the first.
    void IterateWaypointIndex();
    void UpdateDestination(glm::vec3 targetPos);
    // A waiting building was passed: two draws decide whether and how much money drops.
    void OnPassFromBuilding();

    // The indicator step, then (unlocked only) the walk.
    void Update() override;

    bool IsPlayersContentEnough() const { return indicator.isPlayersContentEnough; }

    // Found on the vendor's own object when not set.
    VendorAnimatorController* animatorController = nullptr;
    VendorTrigger* trigger = nullptr;
    NavAgent* agent = nullptr;

    int waypointIndex = 0;
    glm::vec3 targetPosition{0, 0, 0};
    bool isUnlocked = false;
    // Set in the scene.
    GameObject* lockGo = nullptr;
    // The indicator's transform, sprite and targets (set in the scene) and the rider's state.
    InteractionIndicator indicator;
    TextLabel3D* unlockPriceText = nullptr;
    SpriteRenderer* unlockPriceSprite = nullptr;
    Collider* unlockCollider = nullptr;  // tagged "Vendor"
    RigidBody* rb = nullptr;
    ClipPlayer* unlockAnimation = nullptr;
    UnlockPop* unlockPop = nullptr;    // when the bought vendor appears
    LockedLook* lockedLook = nullptr;  // greys the vendor while for sale, if the settings say how

    int unlockPrice = 0;
    const GameSettings* settings = nullptr;
    GameData::VendorData VendorData;
    GameData::AreaData areaData;
    RoutineHandle unlockRoutine;

  private:
    void FindOwnComponents();
    void Walk(const GameSettings& tuning);
    void StartPushing();
};
