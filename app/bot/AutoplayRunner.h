#pragma once
#include "app/AppOptions.h"

// Lets the autoplay bot play headless on options' data folder and seed, for options.minutes of
// game time or until everything is bought (at most three hours of game time): a progress line
// on stderr meanwhile, the summary on stdout at the end and, with options.report, the HTML
// report. Returns 0, or 1 when the game cannot start or the report cannot be written.
int RunAutoplay(const AppOptions& options);
