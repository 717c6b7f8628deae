#pragma once

class Canvas;
class Scene;
class UIManager;

// Puts the game's screen UI up: a portrait screen canvas ("HUD") whose whole area starts the
// floating joystick, with the in-game HUD, the two hire panels (hidden) and the balance display
// over it, handed to the UI manager as its inGameUI, pizzaShopHireUI, caravanRVHireUI and
// economyUI. Registers the HUD's, the hire panels' and the balance's sprites. Returns the HUD
// canvas for further panels.
Canvas& BuildGameUI(Scene& scene, UIManager& manager);
