/*
 * Checks the life of tweens in the manager: easing, delays, loops, ways to end, and what callbacks
 * may do while time advances. Tweens read and write plain variables through getters and setters,
 * and time moves only when a test calls Advance, so the expected values can be worked out by hand.
 * Running tweens are reached by handle or by target address. Callbacks count updates and
 * completions in the fixture, which shows that an ending is reported once.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using math::Color;
using math::Vec3;

class TweenManagerTest : public testing::Test {
  protected:
    TweenGetter<Vec3> GetPosition() {
        return [this] { return position; };
    }
    TweenSetter<Vec3> SetPosition() {
        return [this](Vec3 v) { position = v; };
    }
    TweenGetter<float> GetValue() {
        return [this] { return value; };
    }
    TweenSetter<float> SetValue() {
        return [this](float v) { value = v; };
    }
    // Linear, so the distance covered is in proportion to the time passed.
    TweenHandle MoveTo(Vec3 end, float duration) {
        return tweens.To(GetPosition(), SetPosition(), end, duration).SetEase(Ease::Linear);
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) tweens.Advance(dt);
    }

    TweenManager tweens;
    Vec3 position{0.0f};
    float value = 0.0f;
    int completions = 0;
    int updates = 0;
};

TEST_F(TweenManagerTest, MoveEndsExactlyOnItsEndValueAndCompletesOnce) {
    const Vec3 end{0.1f, 0.7f, -3.3f};  // values that a lerp at 1 does not hit exactly
    position = {0.3f, 0.2f, 0.9f};
    const TweenHandle h =
        tweens.To(GetPosition(), SetPosition(), end, 1.0f).OnUpdate([this] { ++updates; }).OnComplete([this] {
            ++completions;
        });
    Frames(9, 0.1f);
    EXPECT_TRUE(tweens.IsActive(h));
    EXPECT_NE(position, end);
    // The tenth step ends the tween; the two after it must add neither an update nor a completion.
    Frames(3, 0.1f);
    EXPECT_EQ(position, end);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 10);  // one per frame up to and including the last write
    EXPECT_FALSE(tweens.IsActive(h));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, ValueTweensUseTheDefaultEase) {
    EXPECT_EQ(tweens.DefaultEase(), Ease::OutQuad);
    tweens.To(GetValue(), SetValue(), 8.0f, 1.0f);
    tweens.Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 6.0f);  // OutQuad(0.5) = 0.75

    // A tween started from here on takes the new default without a SetEase of its own: 8 x 0.25 =
    // 2.
    tweens.SetDefaultEase(Ease::InQuad);
    tweens.To(GetPosition(), SetPosition(), Vec3{8, 0, 0}, 1.0f);
    tweens.Advance(0.5f);
    EXPECT_FLOAT_EQ(position.x, 2.0f);  // InQuad(0.5) = 0.25
}

TEST_F(TweenManagerTest, TheStartValueIsReadWhenTheDelayIsOver) {
    value = 1.0f;
    tweens.To(GetValue(), SetValue(), 3.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    tweens.Advance(0.25f);
    EXPECT_EQ(value, 1.0f);
    value = 2.0f;          // changed during the delay: the tween starts from here
    tweens.Advance(0.5f);  // 0.25 s of delay left, then 0.25 s of tweening
    // The way left is 3 - 2 = 1, a quarter of it 0.25. A start read at creation would give 1 + 2 x
    // 0.25 = 1.5 instead.
    EXPECT_FLOAT_EQ(value, 2.25f);
    tweens.Advance(0.75f);
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenManagerTest, FromToHandsItsOwnValueToTheSetter) {
    std::vector<float> shown;
    tweens.FromTo(899.0f, 1000.0f, 1.0f, [&shown](float v) { shown.push_back(v); }).SetEase(Ease::Linear);
    Frames(4, 0.25f);
    // One call per step and none for the start: the first value shown is 899 + 101 x 0.25 =
    // 924.25.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_FLOAT_EQ(shown[0], 924.25f);
    EXPECT_EQ(shown.back(), 1000.0f);
}

TEST_F(TweenManagerTest, ColourYoyoGoesBackAndForthForever) {
    Color color{1, 1, 1, 1};
    const TweenHandle h =
        tweens.To([&color] { return color; }, [&color](Color c) { color = c; }, Color{1, 1, 1, 0.1f}, 0.25f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo)
            .OnComplete([this] { ++completions; });
    // Each step is a quarter of a cycle and moves alpha by 0.9 / 4 = 0.225: down to 0.1 at the
    // fourth step, back at 1 at the eighth, then down again.
    const std::vector<float> expectedAlpha{0.775f, 0.55f, 0.325f, 0.1f, 0.325f, 0.55f, 0.775f, 1.0f, 0.775f};
    for (float alpha : expectedAlpha) {
        tweens.Advance(0.0625f);
        EXPECT_NEAR(color.a, alpha, 1e-5f);
    }
    // 625 s, or 2500 more cycles: a loop count of -1 never completes.
    Frames(10000, 0.0625f);
    EXPECT_TRUE(tweens.IsActive(h));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(color.r, 1.0f);
}

TEST_F(TweenManagerTest, FiniteLoopsEndWhereTheirLastCycleEnds) {
    struct Case {
        int loops;
        LoopType type;
        float midway;  // value half-way through the second cycle
        float final;
    };
    // An even number of yoyo cycles ends back at the start, 0, and an odd one at the end, 4;
    // restarting cycles end at 4 whatever their number.
    for (const Case c : {Case{2, LoopType::Yoyo, 2.0f, 0.0f}, Case{3, LoopType::Yoyo, 2.0f, 4.0f},
                         Case{2, LoopType::Restart, 2.0f, 4.0f}}) {
        // The tween takes its start from this field, so the last case's result must not carry
        // over.
        value = 0.0f;
        completions = 0;
        tweens.To(GetValue(), SetValue(), 4.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([this] { ++completions; });
        tweens.Advance(1.5f);
        EXPECT_FLOAT_EQ(value, c.midway);
        Frames(8, 0.5f);
        EXPECT_EQ(value, c.final);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenManagerTest, RestartLoopsBeginEachCycleFromTheStart) {
    tweens.To(GetValue(), SetValue(), 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3);
    // A quarter into the second cycle: 4 x 0.25 = 1. SetLoops without a type restarts.
    tweens.Advance(1.25f);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenManagerTest, OneLongFrameCanFinishSeveralCycles) {
    tweens.To(GetValue(), SetValue(), 4.0f, 0.1f).SetLoops(3, LoopType::Yoyo).OnComplete([this] {
        ++completions;
    });
    // The three cycles last 0.3 s together; the third runs forward, so the value ends at 4, and
    // the completion runs once, not once per cycle.
    tweens.Advance(10.0f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, ZeroDurationJumpsToTheEndOnTheFirstAdvance) {
    tweens.To(GetValue(), SetValue(), 4.0f, 0.0f).OnComplete([this] { ++completions; });
    // Starting a tween writes nothing, even with no duration; the value waits for the next
    // Advance.
    EXPECT_EQ(value, 0.0f);
    tweens.Advance(0.016f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, KillStopsWhereTheTweenIsAndKillWithCompleteFinishesIt) {
    const TweenHandle moved = tweens.To(GetPosition(), SetPosition(), Vec3{4, 0, 0}, 1.0f)
                                  .SetEase(Ease::Linear)
                                  .SetTarget(&position)
                                  .OnComplete([this] { ++completions; });
    tweens.To(GetValue(), SetValue(), 8.0f, 1.0f).SetEase(Ease::Linear).SetTarget(&value);
    tweens.Advance(0.25f);

    EXPECT_EQ(tweens.Kill(&position), 1);
    EXPECT_FALSE(tweens.IsActive(moved));
    EXPECT_FALSE(tweens.IsTweening(&position));
    EXPECT_TRUE(tweens.IsTweening(&value));
    // Only the tween on the other target moves on, to 8 x 0.5 = 4; the position stays at 4 x 0.25
    // = 1.
    tweens.Advance(0.25f);
    EXPECT_EQ(position, Vec3(1, 0, 0));  // stays where the kill caught it
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(value, 4.0f);

    EXPECT_EQ(tweens.Complete(&value), 1);
    EXPECT_EQ(value, 8.0f);
    // Completing by target has already ended the tween, so nothing is left to kill.
    EXPECT_EQ(tweens.Kill(&value), 0);

    MoveTo({0, 0, 0}, 1.0f);  // no target: reachable only through its handle
    // A null target matches nothing, not even tweens that were given no target; otherwise this
    // call would end them all.
    EXPECT_EQ(tweens.Kill(nullptr), 0);
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenManagerTest, CompletingRunsTheLastUpdateAndTheCompletionOnceEvenDuringTheDelay) {
    value = 1.0f;
    const TweenHandle h = tweens.To(GetValue(), SetValue(), 5.0f, 1.0f)
                              .SetDelay(2.0f)
                              .OnUpdate([this] { ++updates; })
                              .OnComplete([this] { ++completions; });
    tweens.Advance(0.5f);
    tweens.Complete(h);
    // The first call ended the tween, so the same handle now reaches nothing and the counts stay
    // at one.
    tweens.Complete(h);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 1);
    tweens.Advance(0.5f);
    EXPECT_EQ(updates, 1);
}

TEST_F(TweenManagerTest, CompletingAnEndlessTweenStopsItAtItsEndValue) {
    const TweenHandle h =
        tweens.To(GetValue(), SetValue(), 1.2f, 0.3f).SetLoops(-1, LoopType::Yoyo).OnComplete([this] {
            ++completions;
        });
    Frames(7, 0.1f);
    // An endless tween has no last cycle to finish in, so completing it goes to the end value
    // given at the start, wherever the yoyo stands.
    tweens.Complete(h);
    EXPECT_EQ(value, 1.2f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
    EXPECT_FALSE(tweens.IsActive(TweenHandle{}));
    const TweenHandle old = MoveTo({1, 0, 0}, 0.1f);
    tweens.Advance(0.2f);  // ends and frees the slot
    const TweenHandle fresh = tweens.To(GetValue(), SetValue(), 2.0f, 1.0f);
    // Both handles share the index, so the index alone cannot tell whether a handle is still
    // current.
    EXPECT_EQ(fresh.index, old.index);
    EXPECT_FALSE(tweens.IsActive(old));
    // Were the old handle to reach the new tween, completing it would set the value to 2 and end
    // it.
    tweens.Kill(old, true);
    EXPECT_TRUE(tweens.IsActive(fresh));
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenManagerTest, TweensStartedDuringAdvanceFirstMoveInTheNextOne) {
    float second = 0.0f;
    MoveTo({1, 0, 0}, 0.5f);
    tweens.To(GetValue(), SetValue(), 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([this, &second] {
        tweens.To([&second] { return second; }, [&second](float v) { second = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear);
    });
    // Both first tweens end in this step, and the completion starts a third while the manager is
    // still advancing. It must not take part in the same step, so it stays at 0 and is the only
    // one active.
    tweens.Advance(0.5f);
    EXPECT_EQ(second, 0.0f);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    tweens.Advance(0.5f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenManagerTest, CallbacksMayKillTweensOnEitherSideOfTheirOwn) {
    float early = 0.0f, late = 0.0f;
    const TweenHandle earlyTween =
        tweens.To([&early] { return early; }, [&early](float v) { early = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear);
    TweenHandle lateTween;
    // The callback captures the handles by reference, so it sees the late one although that is
    // assigned only after this tween has been created.
    tweens.To(GetValue(), SetValue(), 1.0f, 1.0f).OnUpdate([&] {
        tweens.Kill(earlyTween);
        tweens.Kill(lateTween);
    });
    lateTween = tweens.To([&late] { return late; }, [&late](float v) { late = v; }, 1.0f, 1.0f);
    tweens.Advance(0.25f);
    EXPECT_FLOAT_EQ(early, 0.25f);  // already moved this frame
    EXPECT_EQ(late, 0.0f);          // killed before its turn
    // The callback runs again with handles that are already dead, which changes nothing; the one
    // tween left is its own.
    tweens.Advance(0.25f);
    EXPECT_FLOAT_EQ(early, 0.25f);
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenManagerTest, ACompletionThatKillsOrCompletesItsOwnTargetRunsOnce) {
    // Both tweens share one target, the fixture's address, so that the completion below reaches
    // its own tween as well as this one.
    const TweenHandle other = tweens.To(GetPosition(), SetPosition(), Vec3{2, 0, 0}, 5.0f).SetTarget(this);
    tweens.To(GetValue(), SetValue(), 1.0f, 0.5f).SetTarget(this).OnComplete([this] {
        ++completions;
        tweens.Complete(this);  // itself (already ended) and the move
    });
    tweens.Advance(0.5f);
    EXPECT_EQ(completions, 1);
    // Only 0.5 s of the move's 5 s have passed, so it is the completion by target that brings it
    // to its end.
    EXPECT_EQ(position, Vec3(2, 0, 0));
    EXPECT_FALSE(tweens.IsActive(other));
}

TEST_F(TweenManagerTest, AdvanceFromInsideACallbackIsRefused) {
    tweens.To(GetValue(), SetValue(), 1.0f, 0.1f).OnComplete([this] { tweens.Advance(0.1f); });
    // The refusal is thrown inside the callback and leaves through the outer Advance. The manager
    // has to drop its mark of being in an advance on that way out, or the next call would be
    // refused too.
    EXPECT_THROW(tweens.Advance(0.2f), std::logic_error);
    EXPECT_NO_THROW(tweens.Advance(0.1f));  // the manager is usable again
}

TEST_F(TweenManagerTest, ChainsOfTweensReuseTheirSlots) {
    int remaining = 200;
    // The function captures itself and the counter by reference, so it has to outlive the tweens
    // whose completions call it.
    std::function<void()> restart = [&] {
        if (--remaining > 0)
            tweens.To(GetValue(), SetValue(), static_cast<float>(remaining), 0.05f).OnComplete([&] {
                restart();
            });
    };
    restart();
    // Each link ends in one step and the next first moves in the following one, so the 199 tweens
    // need about as many frames; 400 leave room. The last one started has 1 as its end value.
    Frames(400, 0.05f);
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
