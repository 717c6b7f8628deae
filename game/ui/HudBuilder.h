#pragma once

class Canvas;
class InGameUI;

// Lays the in-game HUD out on a portrait screen canvas (1080 x 1920 reference): the heat
// gauge across the top below the balance, the overheat warning under it, hidden. Nothing on
// it takes clicks, so the joystick can start anywhere. Needs the HUD sprites registered.
InGameUI& BuildInGameUI(Canvas& canvas);
