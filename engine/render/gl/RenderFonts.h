#pragma once
#include <array>

class Font;

// The renderer's two faces, by index: 0 regular, 1 bold.
using RenderFonts = std::array<const Font*, 2>;
