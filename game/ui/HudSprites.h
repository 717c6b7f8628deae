#pragma once

class SpriteLibrary;

// Paints the HUD's own pictures into the scene's sprite library: "HeatGauge" (a rounded bar
// that fills from the left), "Flame" (the gauge's icon) and "OverheatWarning" (a red badge
// with a warning triangle). They carry their colours themselves, so the images that show
// them stay white and only fade.
void RegisterHudSprites(SpriteLibrary& sprites);
