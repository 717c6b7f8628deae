#pragma once
#include "engine/math/MathTypes.h"
#include "engine/tween/TweenBuilder.h"

class Graphic;
class Image;

// Tweens of UI graphics on their scene's TweenManager, with the graphic as their target:
// DOKill(graphic) stops them, and they end when the graphic is destroyed.
TweenBuilder DOColor(Graphic& graphic, math::Color end, float duration);
TweenBuilder DOFade(Graphic& graphic, float alpha, float duration);
TweenBuilder DOFillAmount(Image& image, float end, float duration);
int DOKill(Graphic& graphic, bool complete = false);
