#pragma once
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

class FloatingJoystick;
class PlayerController;
struct MotorcycleProperties;

// Plays the active motorcycle's engine loop and raises its pitch with the joystick's
// deflection: 1 up to a deflection of 0.3, then three times the deflection.
class PlayerSoundController : public Component {
  public:
    static constexpr float kIdleDeflection = 0.3f;
    static constexpr float kPitchPerDeflection = 3.0f;
    static constexpr float kPitchRate = 2.0f;

    PlayerSoundController() : Component(Ticks::Update) {}

    // Takes the motorcycle's clip (from the scene's ClipLibrary) and starts it on the source.
    void Initialize(PlayerController* playerController, const MotorcycleProperties& motorcycleProperties);
    // The pitch the engine heads for at a joystick deflection of that length.
    static float TargetPitch(float deflection);

    void Update() override;

    std::shared_ptr<const AudioClip> currentClip;
    std::optional<AudioSource> source;  // the rider's engine channel, set in the scene
    PlayerController* controller = nullptr;
    const MotorcycleProperties* motorcycleProperties = nullptr;

  private:
    FloatingJoystick* joystick_ = nullptr;
};
