#pragma once
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

class FloatingJoystick;
class InGameUI;
class PlayerController;
class RigidBody;
class Transform;
struct MotorcycleProperties;

// Rides the rider from the on-screen joystick and keeps the motorcycle's heat. Each physics
// tick the deflection becomes the rigid body's velocity, the rider turns toward its last
// direction, the wheels spin and the handle bar leads into the turn. Riding heats the engine
// in proportion to the deflection, standing still cools it three times as fast; WarmRoutine
// halves the speed from one heat unit below the capacity until the heat is back to half of it.
class PlayerMovement : public Component {
  public:
    static constexpr float kMovingDeflection = 0.15f;  // strictly above counts as moving
    static constexpr float kDownwardVelocity = -0.1f;
    static constexpr float kCoolingFactor = 3.0f;
    static constexpr float kWheelSpinDegrees = 10.0f;  // per physics tick at full deflection
    static constexpr float kTurnRate = 8.0f;
    static constexpr float kHandleBarTurnRate = 40.0f;
    static constexpr float kOverheatMargin = 1.0f;
    static constexpr float kCooledShare = 0.5f;
    static constexpr float kOverheatedSpeedFactor = 0.5f;

    PlayerMovement() : Component(Ticks::Fixed) {}

    // After the visuals built the motorcycle's parts: finds the wheels and the handle bar by
    // name, builds the "Handle" steering pivot, cools the engine to 0 at full speed and
    // starts a fresh WarmRoutine.
    void Initialize(PlayerController* playerController, const MotorcycleProperties& motorcycleProperties);
    // One physics tick of riding; does nothing at all while the joystick is hidden.
    void Move();
    Routine WarmRoutine();
    bool IsMoving() const { return isMoving; }

    // Rides once the first reset has set the rider up.
    void FixedUpdate() override;

    float speed = 0;
    RigidBody* rb = nullptr;
    Transform* rearWheel = nullptr;
    Transform* frontWheel = nullptr;
    Transform* handleBar = nullptr;
    FloatingJoystick* joystick = nullptr;
    PlayerController* controller = nullptr;
    bool isMoving = false;
    float warming = 0;
    float realSpeed = 0;
    RoutineHandle warmRoutine;
    bool overheated = false;
    math::Vec3 lastDirection{0.0f};

  private:
    float WarmingCapacity() const;
    void FindParts(const MotorcycleProperties& motorcycleProperties);
    void BuildSteeringPivot();
    void Warm(float step, float deflection, float capacity);
    void Turn(float step);
    void EnterOverheat();
    void LeaveOverheat();
    InGameUI& Hud() const;
};
