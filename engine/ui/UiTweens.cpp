/*
 * Builds tweens from a getter and a setter that hold the graphic by reference, and tags each with
 * the graphic as target so that DOKill can find it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace {
TweenManager& TweensOf(Graphic& g) {
    return g.scene().Tweens();
}
}  // namespace

TweenBuilder DOColor(Graphic& graphic, math::Color end, float duration) {
    return TweensOf(graphic)
        .To([&graphic] { return graphic.Color(); }, [&graphic](math::Color c) { graphic.SetColor(c); }, end,
            duration)
        .SetTarget(&graphic);
}

TweenBuilder DOFade(Graphic& graphic, float alpha, float duration) {
    // Red, green and blue are fixed when the call is made, and the tween writes all four channels,
    // so it competes with a DOColor running on the same graphic.
    math::Color end = graphic.Color();
    end.a = alpha;
    return DOColor(graphic, end, duration);
}

TweenBuilder DOFillAmount(Image& image, float end, float duration) {
    // The target is set as a Graphic pointer, the same one DOKill passes for this image.
    Graphic& graphic = image;
    return TweensOf(image)
        .To([&image] { return image.FillAmount(); }, [&image](float f) { image.SetFillAmount(f); }, end,
            duration)
        .SetTarget(&graphic);
}

int DOKill(Graphic& graphic, bool complete) {
    return TweensOf(graphic).Kill(&graphic, complete);
}
