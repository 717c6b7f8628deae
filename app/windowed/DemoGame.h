#pragma once
#include "app/windowed/WindowedRunner.h"

// A small town with a rider to steer, shown until the game's own start-up plugs into the
// window loop; it exercises every kind of thing the renderer draws.
WindowedGame DemoGame();
