#pragma once
#include <string_view>

#include "game/core/GameServices.h"
#include "game/ui/UIBase.h"

class Button;
class Text;

// The settings panel behind the HUD's gear button: a sound switch and a vibration switch, kept in
// the preference store under their own keys. Sound off mutes every source; vibration off keeps
// counting pulses but plays none.
class SettingsUI : public UIBase {
  public:
    static constexpr std::string_view kSoundKey = "SoundOn";
    static constexpr std::string_view kVibrationKey = "VibrationOn";

    explicit SettingsUI(GameServices services) : services_(services) {}

    // Reads both switches (on when never set), applies them and wires the buttons.
    void Initialize();
    bool SoundOn() const { return soundOn_; }
    bool VibrationOn() const { return vibrationOn_; }
    void SetSoundOn(bool on);
    void SetVibrationOn(bool on);

    // Set by the builder.
    Button* openButton = nullptr;
    Button* soundButton = nullptr;
    Button* vibrationButton = nullptr;
    Button* closeButton = nullptr;
    Text* soundLabel = nullptr;
    Text* vibrationLabel = nullptr;

  private:
    void Redraw();

    GameServices services_;
    bool soundOn_ = true;
    bool vibrationOn_ = true;
};
