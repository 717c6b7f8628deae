#pragma once

class Canvas;
class Scene;
class UIManager;

// Puts the game's screen UI up: a portrait screen canvas ("HUD") whose whole area starts the
// floating joystick, with the in-game HUD and the balance display over it, handed to the UI
// manager as its inGameUI and economyUI. Registers the HUD's and the balance's sprites. Returns
// the HUD canvas for further panels.
Canvas& BuildGameUI(Scene& scene, UIManager& manager);
