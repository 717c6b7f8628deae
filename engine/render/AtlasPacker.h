#pragma once
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

// Many small pictures copied into one texture so that every sprite, glyph and panel draws from
// a single texture (and so in a single draw call).
struct PackedAtlas {
    Bitmap bitmap;  // `size` wide, only as tall as the packed pictures reach
    // Per input picture: u0, v0 (its top-left pixel), u1, v1 (bottom-right), in 0..1 of the
    // atlas, inset by half a pixel so filtering never reads a neighbour.
    std::vector<glm::vec4> uvRects;
};

// Packs into a size x size square, then drops the rows below the lowest picture: the game's
// pictures fill about a quarter of it, and every row is memory and upload time at start-up.
// Throws std::runtime_error when the pictures do not fit into size x size.
PackedAtlas PackAtlas(std::span<const Bitmap* const> pictures, int size, int padding = 2);
