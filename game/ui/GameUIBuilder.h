#pragma once

class Scene;
class UIManager;

// Puts the game's screen UI up: a portrait screen canvas ("HUD") whose whole area starts the
// floating joystick, with the in-game HUD over it, handed to the UI manager as its inGameUI.
// Registers the HUD's sprites.
void BuildGameUI(Scene& scene, UIManager& manager);
