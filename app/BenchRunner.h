#pragma once
#include "app/AppOptions.h"

// `--headless --bench`: the default town (or --content DIR) with everything bought and 100 money
// pick-ups lying about, measured in-process; prints one JSON line with the start-up time, the
// simulation cost per frame and the peak memory.
int RunBench(const AppOptions& options);
