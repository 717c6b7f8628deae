#pragma once

// SIGTERM and SIGINT, caught so that an app without a window (whose toolkit would turn them
// into a quit event) closes through its own quit path, which saves everything, instead of dying.
namespace QuitSignal {
// Replaces the two signals' handlers with one that only notes the signal.
void Install();
// Whether one of them came since Install.
bool Received();
}  // namespace QuitSignal
