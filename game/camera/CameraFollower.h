#pragma once
#include <deque>

#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/camera/QueuedShow.h"

class FloatingJoystick;
struct GameSettings;

// Moves the game camera, on the object that carries the engine Camera. Following, it trails
// its target (the rider) at the settings' offset and angle; showing, it visits the queued
// targets one after the other, looking at each, with the on-screen joystick hidden so the
// rider is never steered blind, and then goes back to the rider. Moves only in physics ticks.
class CameraFollower : public Component {
  public:
    explicit CameraFollower(const GameSettings& settings) : Component(Ticks::Fixed), settings(settings) {}

    // The follower made last; the game reaches it through GameManager's cam instead.
    static CameraFollower* Instance() { return instance_; }

    // Follows `t` at the settings' offset and angle, jumping there at once when `hardSet`;
    // shows the joystick.
    void SetTarget(Transform& t, bool hardSet);
    // Looks at `t` from `offset`, keeping the smoothing in use.
    void SetTarget(Transform& t, math::Vec3 offset);
    // Plays the queue from its oldest entry; a show already running is cut short. Call right
    // after appending to queuedShows.
    void Show();

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override { Move(); }

    Transform* target = nullptr;
    math::Vec3 currentOffset{0.0f};
    float currentSmoothSpeed = 0.0f;
    bool showingObject = false;
    // Pending visits, oldest first; other parts append to it, then call Show().
    std::deque<QueuedShow> queuedShows;
    RoutineHandle showRoutine;

  private:
    // The last eased turn toward the settings' angle, with what it was worked out from: a
    // settled camera eases from the very same rotation every step, and reading a rotation back
    // as angles costs more than the rest of the move.
    struct AngleEase {
        bool valid = false;
        math::Quat from{1.0f, 0.0f, 0.0f, 0.0f};
        math::Vec3 toward{0.0f};
        float factor = 0.0f;
        math::Quat eased{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void Move();
    // The rotation one step of easing takes `from` to, in angles toward the settings' angle.
    math::Quat EaseAngles(math::Quat from, float factor);
    Routine ShowSomething();
    // The scene's on-screen joystick, if it has one.
    FloatingJoystick* Joystick() const;

    static CameraFollower* instance_;

    const GameSettings& settings;
    AngleEase lastEase;
};
