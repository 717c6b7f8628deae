/*
 * Runs the driver that hands a guest's queued tasks, one at a time, to whoever performs them. A
 * fake performer stands in for the walking guest: it notes each action with its frame number and
 * holds the completion callback until the test calls Finish. The driver switches between
 * WaitingForNextTask, where a 0.3 s countdown paces its looks at the queue, and ExecutingTask,
 * which lasts until that callback runs. Drivers with eating tasks share the caravan's seats
 * through their isEmpty flags. Delays are counted in frames, so the tests depend on a steady 1/60
 * s step.
 */
#include "game/picnic/HumanTaskAI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/picnic/PicnicCaravan.h"
#include "game/picnic/SitPoint.h"
#include "tests/game/picnic/PicnicFixture.h"

namespace {

// A performer that notes what it is asked and leaves the finishing to the test.
class FakeHuman : public Component, public IHuman {
  public:
    struct Call {
        std::string what;
        std::uint64_t frame;
        SitPoint* seat = nullptr;
    };

    void MoveTo(math::Vec3, bool poolAfterFinish, Callback onArrived) override {
        Note(poolAfterFinish ? "move-to-pool" : "move", std::move(onArrived));
    }
    // Counted apart from the calls and without touching the pending callback, so a cancel neither
    // ends an action nor shows up in the order of calls.
    void CancelMove() override { ++cancels; }
    void Eat(SitPoint& sitPoint, Callback onComplete) override {
        Note("eat", std::move(onComplete));
        // Note has just appended this action, so the last entry is the one that gets the seat.
        calls.back().seat = &sitPoint;
    }
    void Wait(float, Callback onComplete) override { Note("wait", std::move(onComplete)); }
    void GetInQueue(Callback onComplete) override { Note("queue", std::move(onComplete)); }

    // Reports the running action done.
    void Finish() {
        // Moved out before it runs, so an action asked for from inside the callback can store its
        // own without overwriting the one being executed.
        Callback done = std::move(pending);
        done();
    }

    std::vector<Call> calls;
    Callback pending;
    int cancels = 0;

  private:
    void Note(std::string what, Callback done) {
        // A callback still held means an action is still running. This check is what makes an
        // overlap fail in whichever test causes it.
        EXPECT_FALSE(pending) << what << " was asked while another action ran";
        calls.push_back({std::move(what), scene().GetTime().FrameCount()});
        pending = std::move(done);
    }
};

}  // namespace

class HumanTaskAITest : public PicnicFixture {
  protected:
    void SetUp() override { ASSERT_TRUE(StartGame()); }

    struct Performer {
        FakeHuman* human;
        HumanTaskAI* driver;
    };
    // Takes the tasks by value and moves them on, because each has a single owner. The returned
    // pointers belong to the scene's object and hold as long as it lives.
    Performer MakePerformer(std::vector<std::unique_ptr<TaskSystem::Task>> tasks = {}) {
        GameObject& object = GetScene().CreateObject("Performer");
        FakeHuman& human = object.AddComponent<FakeHuman>();
        HumanTaskAI& driver = object.AddComponent<HumanTaskAI>();
        TaskSystem queue;
        for (auto& task : tasks) queue.AddTask(std::move(task));
        driver.Setup(human, std::move(queue), nullptr);
        return {&human, &driver};
    }
    // The list is filled with push_back because an initializer list would have to copy the unique
    // pointers.
    static std::vector<std::unique_ptr<TaskSystem::Task>> Waits(int count) {
        std::vector<std::unique_ptr<TaskSystem::Task>> tasks;
        tasks.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) tasks.push_back(std::make_unique<TaskSystem::Wait>(1.0f));
        return tasks;
    }
    std::uint64_t Frame() { return GetScene().GetTime().FrameCount(); }
    // 0.3 s of 1/60 s frames.
    static constexpr int kPollFrames = 18;
};

TEST(TaskSystemTest, TasksComeOutInTheOrderTheyWentIn) {
    TaskSystem tasks;
    EXPECT_EQ(tasks.RequestNextTask(), nullptr);
    tasks.AddTask(std::make_unique<TaskSystem::Wait>(1.0f));
    tasks.AddTask(std::make_unique<TaskSystem::GetInQueue>());
    tasks.AddTask(std::make_unique<TaskSystem::Wait>(2.0f));
    // The task is kept in a variable because the queue has given up its ownership; the reference
    // cast two lines below needs it alive.
    const auto first = tasks.RequestNextTask();
    ASSERT_NE(dynamic_cast<TaskSystem::Wait*>(first.get()), nullptr);
    EXPECT_EQ(static_cast<TaskSystem::Wait&>(*first).duration, 1.0f);
    EXPECT_NE(dynamic_cast<TaskSystem::GetInQueue*>(tasks.RequestNextTask().get()), nullptr);
    EXPECT_EQ(tasks.GetTaskList().size(), 1u);
    EXPECT_EQ(static_cast<TaskSystem::Wait&>(*tasks.RequestNextTask()).duration, 2.0f);
    EXPECT_EQ(tasks.RequestNextTask(), nullptr);
}

TEST_F(HumanTaskAITest, AnIdleDriverLooksAtItsEmptyQueueEveryThreeTenthsOfASecond) {
    HumanTaskAI& driver = *MakePerformer().driver;
    std::vector<std::uint64_t> looks;
    // The looks can't be observed directly, so the test infers them from the countdown jumping
    // upwards between two frames.
    float countdown = driver.waitingTimer;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        // A look sets the countdown back up to 0.3; between looks it only runs down.
        if (driver.waitingTimer > countdown) looks.push_back(Frame());
        countdown = driver.waitingTimer;
        ASSERT_EQ(driver.state, HumanTaskAI::State::WaitingForNextTask);
    }
    // 180 frames leave room for ten looks: with the longest gap of 19 frames the tenth falls on
    // frame 1 + 9 * 19 = 172. Asking for nine keeps one in hand.
    ASSERT_GE(looks.size(), 9u);
    EXPECT_EQ(looks.front(), 1u) << "the first look comes with the first frame tick";
    for (std::size_t i = 1; i < looks.size(); ++i) {
        // Float steps of 1/60 s may leave a tiny rest of the 0.3 s after 18 frames, which costs
        // one frame more; hence 18 or 19.
        EXPECT_GE(looks[i] - looks[i - 1], static_cast<std::uint64_t>(kPollFrames));
        EXPECT_LE(looks[i] - looks[i - 1], static_cast<std::uint64_t>(kPollFrames + 1));
    }
}

TEST_F(HumanTaskAITest, TheNextTaskStartsAboutThreeTenthsOfASecondAfterTheLastOneEnded) {
    auto [human, driver] = MakePerformer(Waits(2));
    Step();
    ASSERT_EQ(human->calls.size(), 1u);
    EXPECT_EQ(driver->state, HumanTaskAI::State::ExecutingTask);
    // However long the task runs, the countdown waits for it.
    StepSeconds(2.0f);
    EXPECT_EQ(human->calls.size(), 1u);
    human->Finish();
    // Finish runs between two steps, so this is the number of the last frame stepped, and the
    // delay counts from there.
    const std::uint64_t finished = Frame();
    EXPECT_EQ(driver->state, HumanTaskAI::State::WaitingForNextTask);
    while (human->calls.size() < 2 && Frame() < finished + 60) Step();
    // The loop above gives up after 60 frames, so a driver that never goes on fails here instead
    // of hanging the test.
    ASSERT_EQ(human->calls.size(), 2u);
    const std::uint64_t delay = human->calls[1].frame - finished;
    EXPECT_GE(delay, static_cast<std::uint64_t>(kPollFrames));
    EXPECT_LE(delay, static_cast<std::uint64_t>(kPollFrames + 1));
}

TEST_F(HumanTaskAITest, AVisitsTasksRunOneAtATimeInTheirOrder) {
    std::vector<std::unique_ptr<TaskSystem::Task>> visit;
    visit.push_back(std::make_unique<TaskSystem::MoveToPosition>(glm::vec3(1, 0, 1), false));
    visit.push_back(std::make_unique<TaskSystem::GetInQueue>());
    // The task carries a position but no seat; the driver picks the seat when the task starts.
    visit.push_back(std::make_unique<TaskSystem::Eat>(math::Zero));
    visit.push_back(std::make_unique<TaskSystem::MoveToPosition>(glm::vec3(2, 0, 2), true));
    auto [human, driver] = MakePerformer(std::move(visit));
    for (int task = 0; task < 4; ++task) {
        StepSeconds(1.0f);  // the fake complains if asked anything while a task runs
        ASSERT_EQ(human->calls.size(), static_cast<std::size_t>(task + 1));
        // The fourth action stays unfinished on purpose: the guest goes back to the pool at its
        // end, so nobody would be left to report.
        if (task < 3) human->Finish();
    }
    std::vector<std::string> order;
    for (const auto& call : human->calls) order.push_back(call.what);
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(order, (std::vector<std::string>{"move", "queue", "eat", "move-to-pool"}));
    // The walk home never reports back: the driver stays busy.
    StepSeconds(2.0f);
    EXPECT_EQ(driver->state, HumanTaskAI::State::ExecutingTask);
    EXPECT_EQ(human->calls.size(), 4u);
}

TEST_F(HumanTaskAITest, EatersGetTheFirstFreeSeatsAtOnceAndAGuestWithoutOneWaitsForIt) {
    const std::vector<SitPoint*>& seats = Caravan().sitPoints;
    ASSERT_EQ(seats.size(), 2u);
    const auto eat = [] {
        std::vector<std::unique_ptr<TaskSystem::Task>> tasks;
        tasks.push_back(std::make_unique<TaskSystem::Eat>(math::Zero));
        return tasks;
    };
    // A new driver looks at its queue in its first frame, so one step is enough for the first
    // guest to claim its seat before the second one exists.
    const Performer first = MakePerformer(eat());
    Step();
    const Performer second = MakePerformer(eat());
    Step();
    // Neither has sat down (the fake never walks), yet each seat is spoken for.
    ASSERT_EQ(first.human->calls.size(), 1u);
    ASSERT_EQ(second.human->calls.size(), 1u);
    EXPECT_EQ(first.human->calls[0].seat, seats[0]);
    EXPECT_EQ(second.human->calls[0].seat, seats[1]);
    EXPECT_FALSE(seats[0]->isEmpty);
    EXPECT_FALSE(seats[1]->isEmpty);

    const Performer third = MakePerformer(eat());
    // One second covers several looks, and none of them may use up the eating task: it has to be
    // there still when a seat frees.
    StepSeconds(1.0f);
    EXPECT_TRUE(third.human->calls.empty());
    EXPECT_EQ(third.driver->state, HumanTaskAI::State::WaitingForNextTask);
    EXPECT_GT(third.human->cancels, 0) << "it stops where it is";
    seats[1]->isEmpty = true;
    // 0.35 s is 21 frames, more than the longest gap of 19 between looks, so at least one look
    // finds the freed seat.
    StepSeconds(0.35f);
    ASSERT_EQ(third.human->calls.size(), 1u);
    EXPECT_EQ(third.human->calls[0].seat, seats[1]);
    EXPECT_EQ(third.driver->state, HumanTaskAI::State::ExecutingTask);
}
