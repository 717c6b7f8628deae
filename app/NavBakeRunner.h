#pragma once
#include "app/AppOptions.h"

// `--headless --bake-nav DIR`: bakes the walkable mesh of the default town (or --content DIR)
// into DIR and quits. The build does this, so a first start reads the mesh instead of baking it.
int RunNavBake(const AppOptions& options);
