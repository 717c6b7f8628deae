#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/Image.h"

// The part of a filled image's rectangle that shows, as points in the rectangle's own 0..1
// coordinates (x right, y up), to be drawn as a fan from the first point. A radial fill starts
// with the centre, so sweeps of more than half a turn fan correctly too. Empty at amount 0.
std::vector<glm::vec2> ImageFillPolygon(FillMethod method, FillOrigin origin, bool clockwise, float amount);
