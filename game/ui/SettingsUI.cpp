/*
 * Keeps the sound and vibration switches in step with the audio and haptics services, the saved
 * values and the look of the buttons. Initialize applies the stored values without saving them
 * again; later clicks go through SetSoundOn and SetVibrationOn, which update all of these. The
 * button and label pointers must be set before Initialize, and the setters need a live
 * GameManager.
 */
#include "game/ui/SettingsUI.h"

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"

namespace {
constexpr glm::vec4 kOn{0.20f, 0.72f, 0.35f, 1.0f};
constexpr glm::vec4 kOff{0.55f, 0.55f, 0.58f, 1.0f};

void Draw(Button& button, Text& label, std::string_view name, bool on) {
    label.SetText(std::string(name) + (on ? ": ON" : ": OFF"));
    // A button without an Image still gets its text, just no colour.
    if (auto* image = button.gameObject().GetComponent<Image>()) image->SetColor(on ? kOn : kOff);
}
}  // namespace

void SettingsUI::Initialize() {
    const PreferenceStore& prefs = services_.preferences;
    soundOn_ = prefs.GetInt(kSoundKey, 1) != 0;
    vibrationOn_ = prefs.GetInt(kVibrationKey, 1) != 0;
    services_.audio.SetMuted(!soundOn_);
    services_.haptics.SetEnabled(vibrationOn_);
    // The listeners read the flags at click time, so a click flips the current state. They hold a
    // bare this, so the component must outlive the clicks.
    openButton->onClick.AddListener([this] { Show(); });
    soundButton->onClick.AddListener([this] { SetSoundOn(!soundOn_); });
    vibrationButton->onClick.AddListener([this] { SetVibrationOn(!vibrationOn_); });
    closeButton->onClick.AddListener([this] { Hide(); });
    Redraw();
    // Comes last so that the panel starts closed, whatever state it was built in.
    Hide();
}

void SettingsUI::SetSoundOn(bool on) {
    soundOn_ = on;
    services_.audio.SetMuted(!on);
    // Through the data manager, which tells the player when it cannot be saved.
    GameManager::Instance()->DataManager().SetData(kSoundKey, on ? 1 : 0);
    Redraw();
}

void SettingsUI::SetVibrationOn(bool on) {
    vibrationOn_ = on;
    services_.haptics.SetEnabled(on);
    GameManager::Instance()->DataManager().SetData(kVibrationKey, on ? 1 : 0);
    Redraw();
}

void SettingsUI::Redraw() {
    Draw(*soundButton, *soundLabel, "Sound", soundOn_);
    Draw(*vibrationButton, *vibrationLabel, "Vibration", vibrationOn_);
}
