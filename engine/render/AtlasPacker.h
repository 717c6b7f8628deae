#pragma once
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

// Many small pictures copied into one square texture so that every sprite, glyph and panel
// draws from a single texture (and so in a single draw call).
struct PackedAtlas {
    Bitmap bitmap;
    // Per input picture: u0, v0 (its top-left pixel), u1, v1 (bottom-right), in 0..1 of the
    // atlas, inset by half a pixel so filtering never reads a neighbour.
    std::vector<glm::vec4> uvRects;
};

// Throws std::runtime_error when the pictures do not fit into size x size.
PackedAtlas PackAtlas(std::span<const Bitmap* const> pictures, int size, int padding = 2);
