#pragma once
#include "app/AppOptions.h"

// Paints the game's icons, icon-192.png and icon-512.png, into options.paintIconsInto from the
// game's own pictures (the first motorcycle and the pizza): 0 when both were written.
int RunPaintIcons(const AppOptions& options);
