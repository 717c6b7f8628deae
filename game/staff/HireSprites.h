#pragma once

class SpriteLibrary;

// Paints the hire panel's pictures into the scene's sprite library: "HireTick" (a green disc
// with a white check mark, one per courier hired) and "HireTickSlot" (the empty place under it).
void RegisterHireSprites(SpriteLibrary& sprites);
