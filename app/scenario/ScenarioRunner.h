#pragma once
#include "app/AppOptions.h"

// Runs options.script headless: 0 when every expectation held, 1 when one failed or a drive-to
// ran out of time, 2 for a malformed script (nothing runs then).
int RunScenario(const AppOptions& options);
