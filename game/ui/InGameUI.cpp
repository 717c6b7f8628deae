/*
 * Drives the heat gauge and the overheat warning. UpdateWarming moves the gauge a part of the
 * remaining way per call, so it has to be called on every tick to keep easing. The warning runs on
 * two endless tweens, one for alpha and one for scale; their handles are kept as members because
 * such tweens end only when killed, and both showing and disabling go through StopWarningPulse
 * first.
 */
#include "game/ui/InGameUI.h"

#include "engine/math/Interpolation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

void InGameUI::Initialize() {
    Show();
}

void InGameUI::UpdateWarming(float current, float max) {
    // A motorcycle without heat capacity has no scale to show; its gauge stays empty.
    const float ratio = max > 0.0f ? current / max : 0.0f;
    // With a tick of 0.02 s the step is 0.02 * 10 = 0.2, so a gauge at 0.5 heading for 1 moves to
    // 0.6.
    const float step = scene().GetTime().DeltaTime() * kGaugeEaseRate;
    warmingCapacityImage->SetFillAmount(math::Lerp(warmingCapacityImage->FillAmount(), ratio, step));
}

void InGameUI::ShowOverheatedIndicator() {
    // A pulse still running would fight the new one and leave the warning off its 1..1.2 swing.
    StopWarningPulse();
    Image& warning = *overheatedImage;
    Transform& warningTransform = warning.transform();
    warningTransform.SetLocalScale(math::One);
    warning.gameObject().SetActive(true);
    warning.SetColor({1.0f, 1.0f, 1.0f, 1.0f});

    Image* image = &warning;
    warningFade = scene()
                      .Tweens()
                      .To([image] { return image->Color(); }, [image](math::Color c) { image->SetColor(c); },
                          math::Color(1.0f, 1.0f, 1.0f, kWarningFadedAlpha), kWarningPulseDuration)
                      .SetLoops(-1, LoopType::Yoyo)
                      .SetTarget(image);
    warningSwell =
        DOScale(warningTransform, kWarningPulseScale, kWarningPulseDuration).SetLoops(-1, LoopType::Yoyo);
}

void InGameUI::DisableOverheatedIndicator() {
    StopWarningPulse();
    overheatedImage->transform().SetLocalScale(math::One);
    overheatedImage->gameObject().SetActive(false);
}

void InGameUI::StopWarningPulse() {
    scene().Tweens().Kill(warningFade);
    scene().Tweens().Kill(warningSwell);
}
