/*
 * Counts every request first, then plays it if enabled and hooked up.
 */
#include "engine/platform/Haptics.h"

void Haptics::Vibrate() {
    ++pulseCount_;
    if (enabled_ && rumble_) rumble_(kMediumImpact);
}
