#pragma once
#include "engine/tween/TweenTypes.h"
#include "game/ui/UIBase.h"

class Image;

// The always-visible HUD: the motorcycle's heat gauge and the pulsing overheat warning.
class InGameUI : public UIBase {
  public:
    static constexpr float kGaugeEaseRate = 10.0f;
    static constexpr float kWarningPulseScale = 1.2f;
    static constexpr float kWarningFadedAlpha = 0.1f;
    static constexpr float kWarningPulseDuration = 0.3f;

    // Shows the HUD panel.
    void Initialize();
    // Eases the gauge toward current / max by the elapsed time of the caller's tick.
    void UpdateWarming(float current, float max);
    // Shows the warning, fading and swelling back and forth until it is disabled.
    void ShowOverheatedIndicator();
    // Stops the pulse, puts the warning back to its size and hides it.
    void DisableOverheatedIndicator();

    // Set in the scene.
    Image* warmingCapacityImage = nullptr;
    Image* overheatedImage = nullptr;

  private:
    void StopWarningPulse();

    TweenHandle warningFade;
    TweenHandle warningSwell;
};
