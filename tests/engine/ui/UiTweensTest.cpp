/*
 * Runs fade and fill tweens on an Image by stepping its scene, and checks end values, forced
 * completion and removal together with the object.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

TEST(UiTweensTest, ColourAndFillReachTheirEndsAndDieWithTheGraphic) {
    Scene scene;
    GameObject& object = scene.CreateObject("Gauge");
    Image& image = object.AddComponent<Image>();
    DOFade(image, 0.1f, 0.3f).SetLoops(-1, LoopType::Yoyo);
    DOFillAmount(image, 0.5f, 0.2f);
    // 12 frames of 1/60 s make 0.2 s, the whole fill, while the fade is still inside its first 0.3
    // s leg.
    for (int i = 0; i < 12; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
    EXPECT_EQ(DOKill(image, true), 1);  // the endless fade is all that is left
    EXPECT_FLOAT_EQ(image.Color().a, 0.1f);
    DOFade(image, 0.0f, 1.0f);
    scene.Destroy(object);
    scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0);
}
