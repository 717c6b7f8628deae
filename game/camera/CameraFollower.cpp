/*
 * Eases the camera toward a target once per physics tick, in one of two modes chosen by
 * showingObject. Move reads the target, offset and smoothing afresh each tick, so SetTarget and
 * the ShowSomething routine steer it just by writing those fields. A show ends by calling
 * SetTarget on the rider, which restores the settings' offset and smoothing and brings the
 * joystick back.
 */
#include "game/camera/CameraFollower.h"

#include <array>
#include <bit>
#include <cstddef>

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
    // A newer follower may already have taken the slot, and must keep it.
    if (instance_ == this) instance_ = nullptr;
}

void CameraFollower::SetTarget(Transform& t, bool hardSet) {
    target = &t;
    currentOffset = settings.cameraOffset;
    // Only the position jumps; the rotation still eases in Move.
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
    // Two routines popping one queue would split the visits between them. The visit under way is
    // already popped, so with A on screen, B waiting and C just added, B and C play next.
    StopRoutine(showRoutine);
    showRoutine = StartRoutine(ShowSomething());
}

void CameraFollower::Move() {
    if (!target) return;
    const float step = scene().GetTime().FixedDeltaTime();
    Transform& camera = transform();
    const math::Vec3 goal = target->Position() + currentOffset;
    // Covers a share of the remaining distance: with a 0.02 s tick and a smoothing of 5, a tenth,
    // so the camera slows as it arrives.
    camera.SetPosition(math::Lerp(camera.Position(), goal, step * currentSmoothSpeed));
    if (showingObject) {
        const math::Quat look = math::LookRotation(target->Position() - camera.Position());
        camera.SetRotation(
            math::RotateTowards(camera.Rotation(), look, step * settings.cameraSmoothFactor * 4.0f));
        return;
    }
    camera.SetRotation(EaseAngles(camera.Rotation(), step * settings.cameraSmoothFactor));
}

namespace {
// Equal to the bit: angles read back from a rotation tell a signed zero apart.
template <class Value>
bool SameBits(const Value& a, const Value& b) {
    using Bytes = std::array<std::byte, sizeof(Value)>;
    return std::bit_cast<Bytes>(a) == std::bit_cast<Bytes>(b);
}
}  // namespace

math::Quat CameraFollower::EaseAngles(math::Quat from, float factor) {
    // Part of the cache key, so a changed settings angle is picked up. Easing from 350 toward 10
    // by 0.1 gives 316, not 352.
    const math::Vec3 toward = settings.cameraEulerAngles;
    const bool same = lastEase.valid && SameBits(lastEase.from, from) && SameBits(lastEase.toward, toward) &&
                      SameBits(lastEase.factor, factor);
    if (same) return lastEase.eased;
    // On the raw 0..360 values, as the angles read back: a turn across 0 takes the long way.
    const math::Quat eased = math::FromEuler(math::Lerp(math::ToEuler(from), toward, factor));
    lastEase = {true, from, toward, factor, eased};
    return eased;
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
    // The player is looked up only now, so a rider replaced during the show is the one followed.
    // Without a hard set the camera glides back.
    SetTarget(GameManager::Instance()->LevelManager().CurrentPlayer()->transform(), false);
}

FloatingJoystick* CameraFollower::Joystick() const {
    return FindOnScreenJoystick(scene());
}
