/*
 * Starts the engine loop for the chosen motorcycle and each frame eases the source's pitch toward
 * a value taken from the joystick. Update does nothing until Initialize has found a clip and put
 * it on the source.
 */
#include "game/player/PlayerSoundController.h"

#include <glm/geometric.hpp>

#include "engine/math/Interpolation.h"
#include "engine/scene/Scene.h"
#include "game/audio/ClipLibrary.h"
#include "game/data/MotorcycleProperties.h"
#include "game/player/JoystickInput.h"

void PlayerSoundController::Initialize(PlayerController* playerController,
                                       const MotorcycleProperties& properties) {
    controller = playerController;
    motorcycleProperties = &properties;
    joystick_ = FindOnScreenJoystick(scene());
    const ClipLibrary* clips = scene().FindSystem<ClipLibrary>();
    currentClip = clips ? clips->Find(properties.clip) : nullptr;
    if (!source) return;
    source->SetClip(currentClip);
    source->Play();
}

float PlayerSoundController::TargetPitch(float deflection) {
    // A deflection of 0.2 gives 1, 0.5 gives 1.5 and full deflection gives 3.
    return deflection <= kIdleDeflection ? 1.0f : kPitchPerDeflection * deflection;
}

void PlayerSoundController::Update() {
    if (!source || !source->Clip() || !currentClip) return;
    // A hidden joystick reads zero, so the engine drops back to idle during camera shows.
    const float deflection = glm::length(JoystickDirection(joystick_));
    const float step = kPitchRate * scene().GetTime().DeltaTime();
    // Each frame closes part of the remaining gap: at 60 frames a second, about 0.033 of it.
    source->SetPitch(math::Lerp(source->Pitch(), TargetPitch(deflection), step));
}
