#pragma once

class Canvas;
class Scene;
struct GameSettings;
class UIManager;

// Puts the game's screen UI up: a portrait screen canvas ("HUD") whose whole area starts the
// floating joystick, with the in-game HUD, the two hire panels and the upgrade panel (hidden) and
// the balance display over it, handed to the UI manager as its inGameUI, pizzaShopHireUI,
// caravanRVHireUI, upgradeUI and economyUI. Registers the HUD's, the panels' and the balance's
// sprites. The settings give the upgrade panel its number of level marks. Returns the HUD canvas
// for further panels.
Canvas& BuildGameUI(Scene& scene, UIManager& manager, const GameSettings& settings);
