#pragma once
#include "app/AppOptions.h"

// Runs the game without window, sound or GPU at the fixed frame time; returns the exit code.
int RunHeadless(const AppOptions& options);
