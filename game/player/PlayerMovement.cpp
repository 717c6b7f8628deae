/*
 * Turns joystick deflection into riding and engine heat for whichever motorcycle is active.
 * Initialize must run after the visuals have filled allVisuals: it sets the controller that
 * FixedUpdate waits for and the part pointers that Move and Turn use. From then on two paths share
 * warming and speed: Move updates the heat on physics ticks, while WarmRoutine watches it and
 * switches the speed that the next Move reads.
 */
#include "game/player/PlayerMovement.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/math/Rotation.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/audio/FeedbackClips.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/data/GameSettings.h"
#include "game/data/MotorcycleProperties.h"
#include "game/player/JoystickInput.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerVisuals.h"
#include "game/ui/InGameUI.h"
#include "game/ui/UIManager.h"

namespace {

// The transform of the first part whose object carries the name; null for an empty name or
// none found (the settings check refuses names that match no part).
Transform* FindPart(const std::vector<GameObject*>& parts, const std::string& name) {
    if (name.empty()) return nullptr;
    const auto found =
        std::ranges::find_if(parts, [&](const GameObject* part) { return part->Name() == name; });
    return found == parts.end() ? nullptr : &(*found)->transform();
}

const GameSettings& Settings() {
    return GameManager::Instance()->DataManager().GameSettings();
}

}  // namespace

// The controller is stored before FindParts, which reads the part list through it. The old routine
// is stopped before a new one starts, because two of them would answer the same heat and halve the
// speed twice.
void PlayerMovement::Initialize(PlayerController* playerController,
                                const MotorcycleProperties& motorcycleProperties) {
    rb = gameObject().GetComponent<RigidBody>();
    joystick = FindOnScreenJoystick(scene());
    controller = playerController;
    FindParts(motorcycleProperties);
    if (handleBar && frontWheel) BuildSteeringPivot();
    warming = 0;
    overheated = false;
    speed = realSpeed = motorcycleProperties.speed * Settings().motorcycleSpeedMultiplier;
    StopRoutine(warmRoutine);
    warmRoutine = StartRoutine(WarmRoutine());
}

void PlayerMovement::FindParts(const MotorcycleProperties& motorcycleProperties) {
    const std::vector<GameObject*>& parts = controller->Visuals()->allVisuals;
    rearWheel = FindPart(parts, motorcycleProperties.rearWheelName);
    frontWheel = FindPart(parts, motorcycleProperties.frontWheelName);
    handleBar = FindPart(parts, motorcycleProperties.handleBarName);
}

void PlayerMovement::BuildSteeringPivot() {
    // Facing the level's forward again while the pivot is set up; Move turns the rider back
    // toward lastDirection.
    transform().SetLocalRotation(math::Identity);
    GameObject& pivot = scene().CreateObject("Handle", &transform());
    pivot.transform().SetLocalPosition(handleBar->LocalPosition());
    frontWheel->SetParent(handleBar, true);
    handleBar->SetParent(&pivot.transform(), true);
    // From here handleBar means the pivot, so Turn steers the bar and the wheel together, while
    // frontWheel still points at the wheel itself for its spin.
    handleBar = &pivot.transform();

    // The pivot takes the third place of the part list so that the next rebuild destroys it
    // with the bar and the wheel under it. A part displaced from there that is not under the
    // pivot stays listed, or the rebuild would leave it behind.
    std::vector<GameObject*>& parts = controller->Visuals()->allVisuals;
    if (parts.size() < 3) {
        parts.push_back(&pivot);
        return;
    }
    // With the list body, rear wheel, bar, front wheel, the bar is displaced and not listed again,
    // because it hangs under the pivot.
    GameObject* displaced = parts[2];
    parts[2] = &pivot;
    if (!displaced->transform().IsChildOf(pivot.transform())) parts.push_back(displaced);
}

void PlayerMovement::FixedUpdate() {
    if (controller) Move();
}

void PlayerMovement::Move() {
    if (!joystick || !joystick->IsShown()) return;
    const float step = scene().GetTime().FixedDeltaTime();
    const math::Vec3 d = JoystickDirection(joystick);
    const float deflection = glm::length(d);
    isMoving = deflection > kMovingDeflection;
    // At speed 300, step 0.02 and direction (0, 0, 1) the factor is 6 and the velocity (0, -0.6,
    // 6). The downward part does not depend on the stick, so it remains when the stick is centred.
    rb->SetVelocity(math::Vec3(d.x, kDownwardVelocity, d.z) * speed * step);

    const float capacity = WarmingCapacity();
    Warm(step, deflection, capacity);
    Hud().UpdateWarming(warming, capacity);

    // Any non-zero deflection steers and spins the wheels, even one too small to count as moving:
    // at 0.1 they turn 1 degree per tick while the engine cools.
    if (d != math::Zero) {
        lastDirection = d;
        const math::Quat spin = math::AngleAxis(deflection * kWheelSpinDegrees, math::Right);
        if (rearWheel) rearWheel->SetLocalRotation(rearWheel->LocalRotation() * spin);
        if (frontWheel) frontWheel->SetLocalRotation(frontWheel->LocalRotation() * spin);
    }
    // Zero until the first input, when there is no direction to look along. Once set, the rider
    // keeps turning toward it after the stick is released.
    if (lastDirection == math::Zero) return;
    Turn(step);
}

// Heat may pass either limit by part of one step; the next tick in the same state pins it to
// capacity or to 0.
void PlayerMovement::Warm(float step, float deflection, float capacity) {
    const float rate = Settings().motorcycleWarmingIncreaseSpeed;
    if (isMoving) {
        if (warming < capacity)
            warming += step * rate * deflection;
        else
            warming = capacity;
    } else {
        if (warming > 0)
            warming -= step * rate * kCoolingFactor;
        else
            warming = 0;
    }
}

// At a step of 0.02 the rider covers 0.16 of the remaining angle. From 90 degrees off that leaves
// 75.6, and the bar, set afterwards from the rider's new rotation, leads by 0.8 of it, about 60
// degrees.
void PlayerMovement::Turn(float step) {
    const math::Quat target = math::LookRotation(lastDirection, transform().Up());
    transform().SetRotation(math::Slerp(transform().Rotation(), target, step * kTurnRate));
    if (handleBar)
        handleBar->SetRotation(math::Slerp(transform().Rotation(), target, step * kHandleBarTurnRate));
}

// With a capacity of 10 the engine overheats at 9 and recovers at 5. The two thresholds stay apart
// only for capacities above 2.
Routine PlayerMovement::WarmRoutine() {
    Hud().DisableOverheatedIndicator();
    for (;;) {
        co_await WaitUntil([this] { return warming >= WarmingCapacity() - kOverheatMargin; });
        EnterOverheat();
        co_await WaitUntil([this] { return warming <= WarmingCapacity() * kCooledShare; });
        LeaveOverheat();
    }
}

void PlayerMovement::EnterOverheat() {
    PlayerVisuals& visuals = *controller->Visuals();
    overheated = true;
    visuals.overheatParticle->Play();
    visuals.ToggleOverheatResponse(true);
    Hud().ShowOverheatedIndicator();
    PlayFeedback(FeedbackSound::Overheat);
    speed = speed * kOverheatedSpeedFactor;
}

void PlayerMovement::LeaveOverheat() {
    PlayerVisuals& visuals = *controller->Visuals();
    // Restored from realSpeed rather than doubled, so repeated overheating cannot make the speed
    // drift.
    speed = realSpeed;
    Hud().DisableOverheatedIndicator();
    visuals.overheatParticle->Stop();
    visuals.ToggleOverheatResponse(false);
    overheated = false;
}

float PlayerMovement::WarmingCapacity() const {
    return controller->MotorcycleProperties()->warmingCapacity;
}

InGameUI& PlayerMovement::Hud() const {
    return *GameManager::Instance()->UIManager().inGameUI;
}
