/*
 * Drives an Animator through scene frames and checks which state it plays, which triggers stay
 * armed and what it logs. SetTrigger only arms a name; the change of state comes with the next
 * Scene::Frame, whereas Play changes it at once. A trigger that no transition accepts from the
 * current state waits until one does.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The rider's controller: a trigger and a state for each name.
class AnimatorTest : public testing::Test {
  protected:
    AnimatorTest() : animator(scene.CreateObject("Rider").AddComponent<Animator>()) {
        for (const char* name : {"Vespa Idle", "Riding Vespa", "Chopper Idle", "Riding Chopper"})
            animator.AddStateWithTrigger(name);
    }

    int LogCount(const std::string& line) {
        const auto& lines = scene.GetLog().Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    // The scene is declared first because the animator is a reference to a component created in
    // it.
    Scene scene;
    Animator& animator;
};

TEST_F(AnimatorTest, StartsInTheFirstState) {
    EXPECT_EQ(animator.CurrentState(), "Vespa Idle");
    EXPECT_TRUE(animator.SetTriggers().empty());
}

TEST_F(AnimatorTest, TriggerIsTakenInTheSameFrame) {
    animator.SetTrigger("Riding Vespa");
    EXPECT_TRUE(animator.IsTriggerSet("Riding Vespa"));
    EXPECT_EQ(animator.CurrentState(), "Vespa Idle");
    scene.Frame(kFrame);
    EXPECT_EQ(animator.CurrentState(), "Riding Vespa");
    EXPECT_FALSE(animator.IsTriggerSet("Riding Vespa"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsIt) {
    animator.SetTrigger("Riding Vespa");
    animator.ResetTrigger("Riding Vespa");
    scene.Frame(kFrame);
    EXPECT_EQ(animator.CurrentState(), "Vespa Idle");
}

// Arming the state already playing must use the trigger up, though the state does not change.
TEST_F(AnimatorTest, TriggerOfThePlayingStateLeavesNothingBehind) {
    // A courier that stops while already idle must not snap back to idle after its next start.
    animator.SetTrigger("Vespa Idle");
    scene.Frame(kFrame);
    EXPECT_FALSE(animator.IsTriggerSet("Vespa Idle"));
    animator.SetTrigger("Riding Vespa");
    scene.Frame(kFrame);
    // A second frame gives a leftover idle trigger the chance to show itself.
    scene.Frame(kFrame);
    EXPECT_EQ(animator.CurrentState(), "Riding Vespa");
}

// Each tick disarms the opposite trigger before arming its own, so two triggers never compete in
// one frame.
TEST_F(AnimatorTest, RiderTickPatternSwitchesBetweenIdleAndRiding) {
    const auto tick = [&](bool moving) {
        animator.ResetTrigger(moving ? "Vespa Idle" : "Riding Vespa");
        animator.SetTrigger(moving ? "Riding Vespa" : "Vespa Idle");
        scene.Frame(kFrame);
    };
    tick(true);
    EXPECT_EQ(animator.CurrentState(), "Riding Vespa");
    tick(true);
    EXPECT_EQ(animator.CurrentState(), "Riding Vespa");
    // Two frames, not one: the frame that enters the state already counts, and arming the same
    // state again does not restart its time.
    EXPECT_NEAR(animator.TimeInState(), 2.0f * kFrame, 1e-6f);
    tick(false);
    EXPECT_EQ(animator.CurrentState(), "Vespa Idle");
    EXPECT_EQ(animator.Pose().state, "Vespa Idle");
    EXPECT_NEAR(animator.Pose().timeInState, kFrame, 1e-6f);
}

TEST_F(AnimatorTest, PlayJumpsAndKeepsAPlayingStateRunning) {
    animator.Play("Riding Chopper");
    EXPECT_EQ(animator.CurrentState(), "Riding Chopper");
    scene.Frame(kFrame);
    animator.Play("Riding Chopper");
    // A restart would have put the time back to zero.
    EXPECT_NEAR(animator.TimeInState(), kFrame, 1e-6f);
}

TEST_F(AnimatorTest, FromStateTransitionsWaitForTheirState) {
    Animator& hireMe = scene.CreateObject("Slot").AddComponent<Animator>();
    hireMe.AddState("Idle");
    // The arguments are trigger, target, source: Wave leads from Idle to HireMe. HireMe needs no
    // AddState of its own, since naming it here makes it a state.
    hireMe.AddTransition("Wave", "HireMe", "Idle");
    hireMe.AddTransition("Done", "Idle", "HireMe");
    hireMe.SetTrigger("Done");  // not taken from Idle: it stays set
    scene.Frame(kFrame);
    EXPECT_EQ(hireMe.CurrentState(), "Idle");
    EXPECT_TRUE(hireMe.IsTriggerSet("Done"));
    hireMe.SetTrigger("Wave");
    scene.Frame(kFrame);
    // Done was armed too, yet this frame stops at HireMe: one frame takes one transition.
    EXPECT_EQ(hireMe.CurrentState(), "HireMe");
    scene.Frame(kFrame);  // the armed Done now applies
    EXPECT_EQ(hireMe.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, WaitingTriggerIsTakenOnceAJumpOrANewTransitionAllowsIt) {
    Animator& hireMe = scene.CreateObject("Slot").AddComponent<Animator>();
    hireMe.AddState("Idle");
    hireMe.AddTransition("Wave", "HireMe", "Idle");
    hireMe.AddTransition("Done", "Idle", "HireMe");
    hireMe.SetTrigger("Done");
    // Several idle frames pass first, so the trigger must survive a long wait and still be looked
    // at again after the jump.
    for (int frame = 0; frame < 3; ++frame) scene.Frame(kFrame);
    EXPECT_EQ(hireMe.CurrentState(), "Idle");
    hireMe.Play("HireMe");
    scene.Frame(kFrame);
    EXPECT_EQ(hireMe.CurrentState(), "Idle");
    EXPECT_FALSE(hireMe.IsTriggerSet("Done"));

    hireMe.SetTrigger("Done");
    scene.Frame(kFrame);
    // Done has already been passed over in Idle; a transition added later must bring it back into
    // play.
    hireMe.AddTransition("Done", "Closed", "Idle");
    scene.Frame(kFrame);
    EXPECT_EQ(hireMe.CurrentState(), "Closed");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOncePerName) {
    animator.Play("Riding Vspa");
    animator.Play("Riding Vspa");
    animator.Play("Racing Idle");
    animator.SetTrigger("Jump");
    animator.SetTrigger("Jump");
    EXPECT_EQ(animator.CurrentState(), "Vespa Idle");
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));
    EXPECT_EQ(LogCount("Animator on \"Rider\": no state named \"Riding Vspa\""), 1);
    EXPECT_EQ(LogCount("Animator on \"Rider\": no state named \"Racing Idle\""), 1);
    EXPECT_EQ(LogCount("Animator on \"Rider\": no trigger named \"Jump\""), 1);
    // The total shows that the repeated calls added no line in any other wording.
    EXPECT_EQ(scene.GetLog().Lines().size(), 3u);
}

}  // namespace
