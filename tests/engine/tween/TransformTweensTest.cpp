/*
 * Checks the helpers that tween a transform's position and scale. They start tweens in the scene's
 * own manager, which advances with each scene frame, so the tests drive time through the scene
 * alone. The transform's address is the tween's target: kills find their tweens by it, and
 * destroying the object ends them. The box hangs under a parent so that world and local moves can
 * be told apart.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace {

using math::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweensTest : public testing::Test {
  protected:
    // The default step of 0.125 s is exact in binary, so eight frames make exactly one second and
    // rounding cannot leave a tween a frame short.
    void Frames(int count, float dt = 0.125f) {
        for (int i = 0; i < count; ++i) scene.Frame(dt);
    }

    // The scene comes first because the references below are initialised from it, and the box
    // needs the parent in turn.
    Scene scene;
    GameObject& parent = scene.CreateObject("Building");
    GameObject& box = scene.CreateObject("Box", &parent.transform());
};

TEST_F(TransformTweensTest, MovesEndInWorldOrLocalSpace) {
    parent.transform().SetPosition({10, 0, 0});
    DOMove(box.transform(), {0, 0, 5}, 1.0f);
    Frames(8);
    ExpectNear(box.transform().Position(), {0, 0, 5});

    DOLocalMove(box.transform(), {1, 2, 3}, 0.5f);
    Frames(4);
    EXPECT_EQ(box.transform().LocalPosition(), Vec3(1, 2, 3));
    // The local end is offset by the parent's position: 10 + 1 = 11.
    ExpectNear(box.transform().Position(), {11, 2, 3});
}

TEST_F(TransformTweensTest, TheSceneAdvancesTweensOncePerFrameWithTheFrameTime) {
    DOScale(box.transform(), 3.0f, 1.0f).SetEase(Ease::Linear);
    scene.Frame(0.25f);
    // From 1 to 3 in one second, a quarter of the way is 1 + 2 x 0.25 = 1.5; a second advance in
    // the same frame would already give 2.
    EXPECT_FLOAT_EQ(box.transform().LocalScale().x, 1.5f);
    Frames(6);
    EXPECT_EQ(box.transform().LocalScale(), Vec3(3, 3, 3));
}

TEST_F(TransformTweensTest, AJumpLandsOnItsWorldEndPoint) {
    box.transform().SetPosition({0, 1, 0});
    bool landed = false;
    DOJump(box.transform(), {4, 1, 0}, 2.0f, 1, 0.5f).OnComplete([&] { landed = true; });
    scene.Frame(0.25f);
    ExpectNear(box.transform().Position(), {2, 3, 0});  // the top of the arc, half-way along
    scene.Frame(0.25f);
    EXPECT_TRUE(landed);
    ExpectNear(box.transform().Position(), {4, 1, 0}, 1e-6f);
}

TEST_F(TransformTweensTest, PunchesReturnToTheirStart) {
    box.transform().SetLocalScale({2, 2, 2});
    box.transform().SetLocalPosition({0, 1, 0});
    DOPunchScale(box.transform(), Vec3{0.5f}, 0.5f, 2, 1.0f);
    DOPunchPosition(box.transform(), Vec3{0, 1, 0}, 0.5f);
    scene.Frame(0.25f);
    // Half-way through a punch of two segments the swing is at its full size, 2 + 0.5 = 2.5.
    EXPECT_FLOAT_EQ(box.transform().LocalScale().x, 2.5f);
    Frames(3);
    EXPECT_EQ(box.transform().LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(box.transform().LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(TransformTweensTest, KillByTransformStopsOnlyThatTransformsTweens) {
    TweenManager& tweens = scene.Tweens();
    DOScale(box.transform(), 2.0f, 1.0f);
    DOLocalMove(box.transform(), {0, 5, 0}, 1.0f);
    DOScale(parent.transform(), 2.0f, 1.0f);
    scene.Frame(0.25f);

    // The result counts the tweens ended, here the scale and the move; the flag sends both to
    // their end values first.
    EXPECT_EQ(DOKill(box.transform(), true), 2);
    EXPECT_EQ(box.transform().LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(box.transform().LocalPosition(), Vec3(0, 5, 0));
    EXPECT_FALSE(tweens.IsTweening(&box.transform()));

    // A kill without the flag leaves the scale where the last frame put it, part of the way to 2.
    const Vec3 caught = parent.transform().LocalScale();
    EXPECT_EQ(tweens.Kill(&parent.transform()), 1);
    Frames(2);
    EXPECT_EQ(parent.transform().LocalScale(), caught);
}

TEST_F(TransformTweensTest, DestroyingAnObjectEndsTheTweensOfItsTransforms) {
    // One tween on the child and one on the parent, so that destroying the parent has to end both.
    const TweenHandle move = DOMove(box.transform(), {5, 0, 0}, 1.0f);
    const TweenHandle scale = DOScale(parent.transform(), 2.0f, 1.0f);
    scene.Destroy(parent);  // the box goes with its parent
    scene.Frame(0.125f);
    EXPECT_FALSE(scene.Tweens().IsActive(move));
    EXPECT_FALSE(scene.Tweens().IsActive(scale));
    Frames(2);  // nothing writes to the freed transforms
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0);
}

}  // namespace
