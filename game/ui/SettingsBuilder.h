#pragma once

class Canvas;
class SettingsUI;
struct GameServices;

// The gear button in the HUD's top-right corner and the settings panel it opens.
SettingsUI& BuildSettingsUI(Canvas& canvas, const GameServices& services);
