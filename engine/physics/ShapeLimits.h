#pragma once

// Smallest half size a collider shape is built with: a collider scaled to nothing (a pop-in
// tween starts at scale 0) still gets a valid shape.
inline constexpr float kMinShapeExtent = 1e-3f;
