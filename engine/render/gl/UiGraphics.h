#pragma once
#include "engine/render/gl/RenderFonts.h"

class GpuAtlas;
class Graphic;
class QuadBatch;

// Adds a UI graphic (an Image or a Text) in its element's rectangle, placed by the element's
// transform: screen pixels under a screen-space canvas, the world under a world-space one.
// Images: a sprite (plain white without one), rounded when they have a corner radius, cut to
// their fill amount when filled. Texts: wrapped to the rectangle's width and aligned in it.
void EmitUiGraphic(const Graphic& graphic, const GpuAtlas& atlas, const RenderFonts& fonts, QuadBatch& out);
