#include "game/camera/CameraFollower.h"

#include "engine/math/Interpolation.h"
#include "engine/math/Rotation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/player/JoystickInput.h"
#include "game/player/PlayerController.h"

CameraFollower* CameraFollower::instance_ = nullptr;

void CameraFollower::Awake() {
    instance_ = this;
}

void CameraFollower::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void CameraFollower::SetTarget(Transform& t, bool hardSet) {
    target = &t;
    currentOffset = settings.cameraOffset;
    if (hardSet) transform().SetPosition(t.Position() + currentOffset);
    showingObject = false;
    currentSmoothSpeed = settings.cameraSmoothFactor;
    if (FloatingJoystick* joystick = Joystick()) joystick->Show();
}

void CameraFollower::SetTarget(Transform& t, math::Vec3 offset) {
    target = &t;
    currentOffset = offset;
    showingObject = true;
}

void CameraFollower::Show() {
    if (FloatingJoystick* joystick = Joystick()) joystick->Hide();
    StopRoutine(showRoutine);
    showRoutine = StartRoutine(ShowSomething());
}

void CameraFollower::Move() {
    if (!target) return;
    const float step = scene().GetTime().FixedDeltaTime();
    Transform& camera = transform();
    const math::Vec3 goal = target->Position() + currentOffset;
    camera.SetPosition(math::Lerp(camera.Position(), goal, step * currentSmoothSpeed));
    if (showingObject) {
        const math::Quat look = math::LookRotation(target->Position() - camera.Position());
        camera.SetRotation(
            math::RotateTowards(camera.Rotation(), look, step * settings.cameraSmoothFactor * 4.0f));
        return;
    }
    // On the raw 0..360 values, as the angles read back: a turn across 0 takes the long way.
    const math::Vec3 angles = math::ToEuler(camera.Rotation());
    camera.SetRotation(
        math::FromEuler(math::Lerp(angles, settings.cameraEulerAngles, step * settings.cameraSmoothFactor)));
}

Routine CameraFollower::ShowSomething() {
    while (!queuedShows.empty()) {
        const QueuedShow show = queuedShows.front();
        queuedShows.pop_front();
        target = show.t;
        currentOffset = show.offset;
        currentSmoothSpeed = show.smoothSpeed;
        showingObject = true;
        co_await WaitSeconds{show.duration};
    }
    co_await WaitFrame{};
    SetTarget(GameManager::Instance()->LevelManager().CurrentPlayer()->transform(), false);
}

FloatingJoystick* CameraFollower::Joystick() const {
    return FindOnScreenJoystick(scene());
}
