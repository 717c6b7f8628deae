#pragma once
#include <string_view>

#include "engine/render/Bitmap.h"

class SpriteLibrary;

// The game's icon for a phone's home screen, size × size and opaque: the shop's pizza behind
// the rider's motorcycle (the sprite named motorcycleImage) on the game's tomato red, filling
// the square so that a launcher may round or cut its corners.
Bitmap PaintAppIcon(const SpriteLibrary& sprites, std::string_view motorcycleImage, int size);
