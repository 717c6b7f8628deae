#pragma once
#include <chrono>
#include <functional>

// Haptic feedback: the game uses one kind of pulse, a medium impact. Pulses are counted even
// when vibration is switched off, so tests can check the feedback without a device; the windowed
// game connects the rumble hook to a gamepad.
class Haptics {
  public:
    struct Pulse {
        float strength;  // 0..1 of the motor's range
        std::chrono::milliseconds duration;
    };
    static constexpr Pulse kMediumImpact{0.5f, std::chrono::milliseconds(40)};

    using Rumble = std::function<void(const Pulse&)>;

    void Vibrate();
    int PulseCount() const { return pulseCount_; }

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    // Plays a pulse on real hardware; none is set headless.
    void SetRumble(Rumble rumble) { rumble_ = std::move(rumble); }

  private:
    int pulseCount_ = 0;
    bool enabled_ = true;
    Rumble rumble_;
};
