#pragma once

// The one kind of haptic feedback the game gives: a medium-impact pulse on the running game's
// haptics. The pulse is counted there even when vibration is switched off; with no game running
// there is nothing to pulse.
class Vibrator {
  public:
    static void Vibrate();
};
