/*
 * Tests routines, which are coroutines that a component starts and the scene resumes once per
 * frame after the Update ticks. Each test starts routines, steps the scene by fixed frames and
 * compares a journal of strings, so both the order and the frame of every resumption count. The
 * tests cover the kinds of wait, one routine awaiting another, and stopping by handle, by
 * deactivation and from inside a running routine.
 */
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct Owner : Component {
    std::vector<std::string> journal;
    int updates = 0;
    // The component asks for the Update tick in its constructor, and the counter relies on that.
    Owner() : Component(Ticks::Update) {}
    void Update() override { ++updates; }
};

struct RoutineTest : ::testing::Test {
    // Declared first because the references below are made from it.
    Scene scene;
    GameObject& object = scene.CreateObject("Owner");
    Owner& owner = object.AddComponent<Owner>();
    std::vector<std::string>& journal = owner.journal;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(kFrame);
    }
};

// The coroutine keeps references, not copies, so the journal and the scene must outlive it.
Routine Counting(std::vector<std::string>& journal, const Scene& scene) {
    journal.push_back("begin@" + std::to_string(scene.GetTime().FrameCount()));
    co_await WaitFrame{};
    journal.push_back("frame@" + std::to_string(scene.GetTime().FrameCount()));
    // A wait of zero seconds still gives up the rest of the frame, hence frame@1 and then zero@2.
    co_await WaitSeconds{0.0f};
    journal.push_back("zero@" + std::to_string(scene.GetTime().FrameCount()));
    co_await WaitSeconds{0.1f};
    journal.push_back("tenth@" + std::to_string(scene.GetTime().FrameCount()));
}
}  // namespace

TEST_F(RoutineTest, WaitsAreMeasuredInFramesAndSeconds) {
    owner.StartRoutine(Counting(journal, scene));
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@0"}));  // runs at once up to its first wait
    Frames(10);
    // 0.1 s after frame 2 is reached at frame 8 (8/60 >= 2/60 + 0.1).
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@0", "frame@1", "zero@2", "tenth@8"}));
    // A routine that reaches its end leaves the running list without being stopped.
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, FrameTicksRunBeforeRoutinesResume) {
    // The owner is a parameter, so the coroutine keeps that reference itself. Captures stay in the
    // lambda object, so the capturing lambdas in the other tests must live as long as their
    // routines.
    auto body = [](Owner& o) -> Routine {
        for (;;) {
            co_await WaitFrame{};
            o.journal.push_back("updates=" + std::to_string(o.updates));
        }
    };
    owner.StartRoutine(body(owner));
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"updates=1", "updates=2"}));
}

TEST_F(RoutineTest, WaitUntilIsTestedOncePerFrameAndSkipsWhenAlreadyTrue) {
    int tests = 0;
    bool open = false;
    auto body = [&]() -> Routine {
        // The condition already holds, so the routine does not suspend and "passed" is written
        // before any frame has run.
        co_await WaitUntil([&] { return true; });
        journal.push_back("passed");
        co_await WaitUntil([&] {
            ++tests;
            return open;
        });
        journal.push_back("opened");
    };
    owner.StartRoutine(body());
    EXPECT_EQ(journal, (std::vector<std::string>{"passed"}));
    const int testsAtStart = tests;  // the condition is tried once when the wait begins
    Frames(3);
    EXPECT_EQ(tests - testsAtStart, 3);
    open = true;
    Frames(1);
    EXPECT_EQ(journal.back(), "opened");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToTheEnd) {
    auto inner = [&]() -> Routine {
        journal.push_back("inner start");
        // 0.05 s is three frames of 1/60 s, so the five frames run below leave room for the outer
        // routine to go on.
        co_await WaitSeconds{0.05f};
        journal.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        journal.push_back("outer after");
    };
    owner.StartRoutine(outer());
    Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner start", "inner end", "outer after"}));
}

TEST_F(RoutineTest, StopByHandleAndOnDeactivation) {
    // The name is taken by value, so each coroutine keeps its own copy after the caller's
    // temporary is gone.
    auto ticking = [&](std::string name) -> Routine {
        for (;;) {
            co_await WaitFrame{};
            journal.push_back(name);
        }
    };
    RoutineHandle a = owner.StartRoutine(ticking("a"));
    owner.StartRoutine(ticking("b"));
    Frames(1);
    owner.StopRoutine(a);
    EXPECT_FALSE(a);
    Frames(1);
    // The first frame writes a and b; after the stop, the second writes b alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "b"}));
    object.SetActive(false);
    // Activating the object again does not bring its routines back, so the journal stays at three
    // entries.
    object.SetActive(true);
    Frames(2);
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesMayStopStartAndDeactivateDuringResumption) {
    GameObject& other = scene.CreateObject("Other");
    Owner& otherOwner = other.AddComponent<Owner>();
    RoutineHandle victim;
    auto ticking = [&](std::string name) -> Routine {
        for (;;) {
            co_await WaitFrame{};
            journal.push_back(name);
        }
    };
    auto killer = [&]() -> Routine {
        co_await WaitFrame{};
        journal.push_back("killer");
        // The victim was started after the killer, so it is still due in this pass and has to be
        // skipped. Its name is missing from the expected journal.
        otherOwner.StopRoutine(victim);          // a later routine in the same pass
        // It is due again in the next frame, but the killer resumes before it there and
        // deactivates the object, so "newborn" is not written either.
        owner.StartRoutine(ticking("newborn"));  // starts now, resumes next frame
        other.SetActive(false);                  // its routines end with it
        co_await WaitFrame{};
        journal.push_back("killer again");
        // The coroutine is still executing, so its state must stay alive until the next co_await;
        // the line after this one is still written, the one after the wait is not.
        object.SetActive(false);  // stops this very routine
        journal.push_back("killer finishes its step");
        co_await WaitFrame{};
        journal.push_back("never");
    };
    owner.StartRoutine(killer());
    // Filled in after the killer has started, which works because the killer captures the handle
    // by reference and reads it only after its first wait.
    victim = otherOwner.StartRoutine(ticking("victim"));
    otherOwner.StartRoutine(ticking("other"));
    Frames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"killer", "killer again", "killer finishes its step"}));
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}
