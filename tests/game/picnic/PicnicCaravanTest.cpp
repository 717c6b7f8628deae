/*
 * Follows the picnic from its opening to the end of a guest's visit. Unlocking the area starts a
 * routine that calls a guest per interval, takes it from the pool, gives it a driver with the
 * whole visit queued and adds it to the line. The tests change that line directly to imitate
 * guests leaving, which lets them check the crowd limit and the queue positions without waiting
 * for real visits. The later tests let a visit run its course and rebuild the level.
 */
#include "game/picnic/PicnicCaravan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/scene/Scene.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/picnic/HumanTaskAI.h"
#include "game/picnic/PicnicCustomerAI.h"
#include "game/stacking/Stacker.h"
#include "tests/game/picnic/PicnicFixture.h"

class PicnicCaravanTest : public PicnicFixture {
  protected:
    // The save of the picnic's area once bought.
    static constexpr const char* kUnlockedMeadow =
        R"({"id": 0, "Name": "Meadow", "isUnlocked": true, "Initialized": true})";

    std::vector<PicnicCustomerAI*>& Line() { return Caravan().currentAIs; }
    // Steps until the line has `count` guests; false after `seconds` without.
    bool StepUntilLineHolds(std::size_t count, float seconds) {
        // Looks before each step, so a line that already has the right length costs no frame, and
        // once more after the last step. The length has to match exactly.
        for (float t = 0; t < seconds; t += kFrameTime) {
            if (Line().size() == count) return true;
            Step();
        }
        return Line().size() == count;
    }
};

TEST_F(PicnicCaravanTest, ALockedPicnicOpensInTheFrameAfterItsAreaIsUnlocked) {
    ASSERT_TRUE(StartPicnic(2.0f, 6));
    // More than two call intervals, so a picnic that ignored the lock would have guests by now.
    StepSeconds(5.0f);
    EXPECT_FALSE(Caravan().callAIsRoutine);
    EXPECT_TRUE(Line().empty());
    EXPECT_TRUE(GuestsInPlay().empty());

    UnlockPicnicArea();
    Step();
    EXPECT_TRUE(Caravan().callAIsRoutine);
    const float opened = GetScene().GetTime().CurrentTime();
    ASSERT_TRUE(StepUntilLineHolds(1, 3.0f));
    // The first call comes a full interval after the opening, not at the opening itself.
    EXPECT_NEAR(GetScene().GetTime().CurrentTime() - opened, 2.0f, 2 * kFrameTime);

    // Spawned at the spawn point; the queue behind its first walk is the rest of the visit.
    PicnicCustomerAI& guest = *Line().front();
    EXPECT_LT(glm::distance(guest.transform().Position(), Caravan().spawnPoint->Position()), 0.5f);
    EXPECT_EQ(guest.transform().Parent(), Level().LevelParent());
    // The driver's first look at its queue takes out the walk to the entrance, which leaves three
    // of the four tasks.
    Step();
    EXPECT_LT(glm::distance(guest.agent->Destination(), Caravan().entranceTransform->Position()), 0.5f);
    HumanTaskAI& driver = *guest.gameObject().GetComponent<HumanTaskAI>();
    EXPECT_EQ(driver.human, &guest);
    EXPECT_EQ(driver.picnicCustomerAI, &guest);
    const auto& rest = driver.taskSystem.GetTaskList();
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_NE(dynamic_cast<TaskSystem::GetInQueue*>(rest[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TaskSystem::Eat*>(rest[1].get()), nullptr);
    const auto* home = dynamic_cast<TaskSystem::MoveToPosition*>(rest[2].get());
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->poolAfterFinish);
    // The home walk leads back to where the guest appeared and then returns it to the pool.
    EXPECT_EQ(home->targetPosition, Caravan().spawnPoint->Position());
}

TEST_F(PicnicCaravanTest, AnAreaUnlockedInTheSaveOpensThePicnicAtLevelStart) {
    // Has to be written before the start, since the area's state is read when the level is built.
    WriteSave("AreaDataId0.json", kUnlockedMeadow);
    ASSERT_TRUE(StartPicnic(1.0f, 6));
    EXPECT_TRUE(Caravan().callAIsRoutine);
    ASSERT_TRUE(StepUntilLineHolds(1, 1.5f));
    // Measured from time zero: the interval runs from the level start, with no unlocking step in
    // between.
    EXPECT_NEAR(GetScene().GetTime().CurrentTime(), 1.0f, 2 * kFrameTime);
}

// The crowd limit and the line length at which calling resumes.
class PicnicCrowdLimitTest : public PicnicCaravanTest,
                             public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(PicnicCrowdLimitTest, CallingHoldsAtTheLimitAndResumesOnceTheLineIsShortEnough) {
    const auto [limit, resumeAt] = GetParam();
    // In these cases the line has to shrink by two before calling resumes, but never below zero: a
    // limit of 6 resumes at 4, a limit of 1 at 0.
    EXPECT_EQ(PicnicCaravan::ResumeCount(limit), resumeAt);
    // Calls come far faster than anyone reaches the counter, so only the test shortens the line.
    ASSERT_TRUE(StartPicnic(0.05f, limit));
    UnlockPicnicArea();
    ASSERT_TRUE(StepUntilLineHolds(static_cast<std::size_t>(limit), 1.0f));
    StepSeconds(0.5f);
    EXPECT_EQ(Line().size(), static_cast<std::size_t>(limit)) << "held at the limit";
    while (static_cast<int>(Line().size()) > resumeAt + 1) Line().erase(Line().begin());
    StepSeconds(0.5f);
    EXPECT_EQ(static_cast<int>(Line().size()), resumeAt + 1) << "still held one above";
    Line().erase(Line().begin());
    // Room for about three calls at 0.05 s apart, so the line must have grown past the resume
    // length.
    StepSeconds(0.15f);
    EXPECT_GT(static_cast<int>(Line().size()), resumeAt) << "calling again";
}

// The last pair covers the small end, where limit minus two would be negative.
INSTANTIATE_TEST_SUITE_P(Limits, PicnicCrowdLimitTest,
                         ::testing::Values(std::tuple{6, 4}, std::tuple{5, 3}, std::tuple{4, 2},
                                           std::tuple{1, 0}));

TEST_F(PicnicCaravanTest, GuestsLineUpFiveAndAHalfUnitsBehindOneAnotherAlongMinusX) {
    ASSERT_TRUE(StartPicnic(0.3f, 3));
    UnlockPicnicArea();
    ASSERT_TRUE(StepUntilLineHolds(3, 2.0f));
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const glm::vec3 front = Caravan().pizzaGetTransform->Position();
        EXPECT_EQ(Line()[0]->targetPos, front);
        // Each guest aims behind the current position of the one ahead, not behind that guest's
        // target, so the targets shift while the line is walking. With the guest ahead at x = 10,
        // the next aims for x = 4.5.
        for (std::size_t i = 1; i < 3; ++i)
            EXPECT_EQ(Line()[i]->targetPos, Line()[i - 1]->transform().Position() - glm::vec3(5.5f, 0, 0));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Line()[static_cast<std::size_t>(i)]->index, i);
    }
    // The front guest leaves: everyone moves up at the next frame.
    PicnicCustomerAI* second = Line()[1];
    // Takes the guest out of the line alone; its object stays in the level.
    Line().erase(Line().begin());
    Step();
    EXPECT_EQ(second->targetPos, Caravan().pizzaGetTransform->Position());
    EXPECT_EQ(second->index, 0);
}

TEST_F(PicnicCaravanTest, AboutHalfTheGuestsComeFromEachTemplate) {
    ASSERT_TRUE(StartPicnic(0.02f, 1));
    UnlockPicnicArea();
    int men = 0;
    constexpr int kGuests = 200;
    for (int i = 0; i < kGuests; ++i) {
        // With a limit of 1 the next call has to wait until the line is cleared at the end of the
        // round, so each round sees exactly one new guest.
        ASSERT_TRUE(StepUntilLineHolds(1, 0.5f)) << i;
        PicnicCustomerAI& guest = *Line().front();
        const int id = guest.gameObject().GetComponent<OPrefabInfo>()->prefabID;
        ASSERT_TRUE(id == 7 || id == 8);
        EXPECT_EQ(guest.isMale, id == 7);
        // A copy back for another visit has a new driver with the whole visit queued.
        const std::vector<HumanTaskAI*> drivers = guest.gameObject().GetComponents<HumanTaskAI>();
        // A second driver left over from the earlier visit would be counted here.
        ASSERT_EQ(drivers.size(), 1u);
        EXPECT_EQ(drivers[0]->taskSystem.GetTaskList().size(), 4u);
        EXPECT_EQ(drivers[0]->state, HumanTaskAI::State::WaitingForNextTask);
        if (id == 7) ++men;
        // Straight back into the pool: the same few copies serve every call.
        Line().clear();
        Pool().RePoolObject(*guest.gameObject().GetComponent<OPrefabInfo>());
    }
    // The bounds are 70 and 130 of 200. An even choice gives 100 with a standard deviation of
    // about 7, so chance alone hardly ever leaves this range.
    EXPECT_GT(men, kGuests * 35 / 100);
    EXPECT_LT(men, kGuests * 65 / 100);
}

TEST_F(PicnicCaravanTest, AWholeVisitEndsInThePoolWithItsDriverLeftBusy) {
    ASSERT_TRUE(StartPicnic(1.0f, 1));
    UnlockPicnicArea();
    while (Caravan().currentAIs.empty()) Step();
    PicnicCustomerAI& guest = *Caravan().currentAIs.front();
    // Fixes the order at two pizzas, which is why two new pick-ups count as payment below.
    guest.needPizza = 2;
    // The references stay usable after the visit, because the pool keeps the copy and does not
    // destroy it.
    OPrefabInfo& copy = *guest.gameObject().GetComponent<OPrefabInfo>();
    HumanTaskAI& driver = *guest.gameObject().GetComponent<HumanTaskAI>();
    const std::size_t moneyBefore = Level().currentMoneys.size();
    bool paid = false;
    // At most 3600 frames, a minute of play at 60 frames a second.
    for (int frame = 0; frame < 60 * 60 && !Pool().IsPooled(copy); ++frame) {
        Step();
        // Remembered once seen, so a later change in the number of pick-ups does not matter.
        paid = paid || Level().currentMoneys.size() >= moneyBefore + 2;
    }
    ASSERT_TRUE(Pool().IsPooled(copy));
    EXPECT_TRUE(paid);
    EXPECT_LT(glm::distance(guest.transform().Position(), Caravan().spawnPoint->Position()), 3.0f);
    EXPECT_FALSE(guest.gameObject().ActiveSelf());
    EXPECT_TRUE(guest.stacker->Stacks().empty());
    // The walk home ends in the pool without reporting back, so the driver never returns to
    // waiting, though its queue is empty.
    EXPECT_EQ(driver.state, HumanTaskAI::State::ExecutingTask);
    EXPECT_TRUE(driver.taskSystem.GetTaskList().empty());
}

TEST_F(PicnicCaravanTest, ALevelRebuildForgetsTheLineAndCallsAgainFromTheStart) {
    WriteSave("AreaDataId0.json", kUnlockedMeadow);
    ASSERT_TRUE(StartPicnic(1.0f, 6));
    ASSERT_TRUE(StepUntilLineHolds(2, 3.0f));
    // A copy of the handle, because the rebuild replaces the caravan's own. The differing
    // generation shows that a new routine runs, not the old one carried on.
    const RoutineHandle before = Caravan().callAIsRoutine;
    Level().CreateLevel();
    EXPECT_TRUE(Line().empty());
    EXPECT_TRUE(Caravan().callAIsRoutine);
    EXPECT_NE(Caravan().callAIsRoutine.generation, before.generation);
    StepSeconds(0.9f);
    EXPECT_TRUE(Line().empty()) << "the new round of calls waits its full interval";
    // 0.9 + 0.2 = 1.1 s, just past the interval of 1 s, so exactly one guest has been called.
    StepSeconds(0.2f);
    EXPECT_EQ(Line().size(), 1u);
}
