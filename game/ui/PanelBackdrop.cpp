/*
 * Lifts the on-screen joystick, if there is one, whenever the backdrop is enabled.
 */
#include "game/ui/PanelBackdrop.h"

#include "engine/ui/FloatingJoystick.h"
#include "game/player/JoystickInput.h"

void PanelBackdrop::OnEnable() {
    if (FloatingJoystick* joystick = FindOnScreenJoystick(scene())) joystick->PointerUp();
}
