/*
 * Runs a carrier's stack inside a started game and checks what becomes of its boxes: how they join
 * and leave, how each chases the one below, and how a scale punch ripples from the top down. Boxes
 * come from the pool into the level, move under the holder once stacked, and end in the pool or
 * back in the level when unstacked. Movement is tested one pass at a time through
 * HandleStackMovement, or by stepping the game. SetUp starts the game stacking upward, so a test
 * that needs another direction must stop it and start again.
 */
#include "game/stacking/Stacker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/Interpolation.h"
#include "engine/math/Rotation.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"
#include "game/data/GameSettings.h"
#include "game/stacking/StackableBase.h"
#include "tests/game/GameFixture.h"
#include "tests/support/SameBits.h"

namespace {
// Spacing between neighbouring boxes: in a settled stack, box i rests i * 0.5 from the follow
// target.
constexpr float kOffset = 0.5f;

// A carrier standing in the level with an empty stack, and boxes taken from the pool the way
// a taker takes them (active, under the level, listed as spawned).
class StackerFixture : public GameFixture {
  protected:
    // The settings are changed inside the StartGame callback, before the carrier and its Stacker
    // exist. The follow target is a child of the carrier and turns with it, while the holder hangs
    // directly under the level, so boxes do not inherit the carrier's movement and have to chase
    // it.
    void StartWith(StackDirection direction) {
        ASSERT_TRUE(StartGame([direction](SettingsAssets& a) {
            a.gameSettings.stackDirection = direction;
            a.gameSettings.stackOffsetBetween = kOffset;
            a.gameSettings.stackSpeed = 8;
        }));
        Transform* level = Level().LevelParent();
        carrier = &GetScene().CreateObject("Carrier", level);
        stacker = &carrier->AddComponent<Stacker>();
        holder = &GetScene().CreateObject("StackHolder", level).transform();
        followTarget = &GetScene().CreateObject("FollowTarget", &carrier->transform()).transform();
        followTarget->SetLocalPosition({0, 1, -1});
        stacker->SetStackHolder(holder);
        stacker->SetFollowTarget(followTarget);
    }
    void SetUp() override { StartWith(StackDirection::Up); }

    // The new parent is set before the position, so the box ends at the given world point wherever
    // the level stands. The entry in CurrentObjects is what Spawned looks for later.
    StackableBase& TakeBox(math::Vec3 at = math::Zero) {
        OPrefabInfo& copy = Pool().GetFromPool(PrefabIds::PizzaBox);
        copy.gameObject().SetActive(true);
        copy.transform().SetParent(Level().LevelParent());
        copy.transform().SetPosition(at);
        Level().CurrentObjects().push_back(&copy.transform());
        return *copy.gameObject().GetComponent<StackableBase>();
    }
    // Returns the boxes bottom to top, so an index here equals the box's stack index. All of them
    // start at the world origin.
    std::vector<StackableBase*> StackBoxes(int count) {
        std::vector<StackableBase*> boxes;
        for (int i = 0; i < count; ++i) {
            boxes.push_back(&TakeBox());
            stacker->Stack(*boxes.back());
        }
        return boxes;
    }
    bool Spawned(StackableBase& box) {
        return std::ranges::find(Level().CurrentObjects(), &box.transform()) !=
               Level().CurrentObjects().end();
    }

    GameObject* carrier = nullptr;
    Stacker* stacker = nullptr;
    Transform* holder = nullptr;
    Transform* followTarget = nullptr;
};

void ExpectNear(math::Vec3 actual, math::Vec3 expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "axis " << i;
}

// Counts the punches a ripple gives it.
class CountingBox : public StackableBase {
  public:
    // Counts first and then runs the real punch, so the scale still animates and the tests can
    // check it as well.
    void OnStacked() override {
        ++punches;
        StackableBase::OnStacked();
    }
    int punches = 0;
};
}  // namespace

TEST_F(StackerFixture, StackingPutsTheBoxOnTopUnderTheHolderWhereItWas) {
    StackableBase& first = TakeBox({1, 0, 2});
    StackableBase& second = TakeBox({3, 0, 4});
    stacker->Stack(first);
    stacker->Stack(second);
    EXPECT_EQ(stacker->Stacks(), (std::vector<StackableBase*>{&first, &second}));
    EXPECT_EQ(second.transform().Parent(), holder);
    // Changing the parent must keep the world position; only the movement passes bring a box to
    // its place.
    ExpectNear(second.transform().Position(), {3, 0, 4});
    EXPECT_EQ(stacker->GetStackIndex(first), 0);
    EXPECT_EQ(stacker->GetStackIndex(second), 1);
    EXPECT_EQ(stacker->GetStackIndex(TakeBox()), -1);
}

TEST_F(StackerFixture, StackingABoxTwiceKeepsOneEntryAndStartsNoSecondRipple) {
    StackableBase& box = TakeBox();
    stacker->Stack(box);
    // Taken after the first Stack, whose own ripple is already running; the repeat must leave this
    // number as it is.
    const std::size_t ripples = GetScene().Routines().RunningCount();
    stacker->Stack(box);
    EXPECT_EQ(stacker->Stacks().size(), 1u);
    EXPECT_EQ(GetScene().Routines().RunningCount(), ripples);
}

TEST_F(StackerFixture, UnstackingABoxNotOnTheStackChangesNothing) {
    StackableBase& carried = TakeBox();
    stacker->Stack(carried);
    StackableBase& loose = TakeBox();
    // Baseline for the pool's idle copies, read after both boxes were taken out, so a wrongly
    // released box would raise it.
    const std::size_t idle = Pool().pooledObjects.size();

    stacker->Unstack(loose, true);

    EXPECT_EQ(stacker->Stacks(), std::vector<StackableBase*>{&carried});
    EXPECT_EQ(Pool().pooledObjects.size(), idle);
    EXPECT_TRUE(loose.gameObject().ActiveSelf());
    EXPECT_TRUE(Spawned(loose));
    EXPECT_TRUE(Spawned(carried));
}

TEST_F(StackerFixture, UnstackingTheSecondOfFiveReleasesTheRestBottomToTopIntoThePool) {
    const std::vector<StackableBase*> boxes = StackBoxes(5);
    const std::size_t idle = Pool().pooledObjects.size();

    // Removing a box also removes everything above it: of five boxes, indices 1 to 4 leave and
    // only the bottom one stays.
    stacker->Unstack(*boxes[1], true);

    EXPECT_EQ(stacker->Stacks(), std::vector<StackableBase*>{boxes[0]});
    ASSERT_EQ(Pool().pooledObjects.size(), idle + 4);
    for (std::size_t i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The pool list grows at its end, so box 1 is expected at idle, box 2 at idle + 1 and box
        // 4 at idle + 3.
        EXPECT_EQ(&Pool().pooledObjects[idle + i - 1]->gameObject(), &boxes[i]->gameObject())
            << "release order";
        EXPECT_FALSE(Spawned(*boxes[i]));
        EXPECT_FALSE(boxes[i]->gameObject().ActiveSelf());
    }
    EXPECT_TRUE(Spawned(*boxes[0]));
    EXPECT_EQ(boxes[0]->transform().Parent(), holder);
}

TEST_F(StackerFixture, UnstackingWithoutPoolingLeavesTheBoxesInTheLevelInReleaseOrder) {
    const std::vector<StackableBase*> boxes = StackBoxes(5);
    Transform& level = *Level().LevelParent();

    stacker->Unstack(*boxes[1], false);

    const int children = level.ChildCount();
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The four released boxes must be the level's last children: box 1 at children - 4, box 4
        // at children - 1.
        EXPECT_EQ(level.GetChild(children - 5 + i), &boxes[static_cast<std::size_t>(i)]->transform());
        EXPECT_TRUE(boxes[static_cast<std::size_t>(i)]->gameObject().ActiveSelf());
        // Released boxes leave the list of spawned objects even when they are not pooled and stay
        // active in the level.
        EXPECT_FALSE(Spawned(*boxes[static_cast<std::size_t>(i)]));
    }
}

// The boxes move in their holder's space; where the holder stands, faces and how it is scaled
// must not change the chase seen in the world.
TEST_F(StackerFixture, EachBoxChasesTheBoxBelowItAsAlreadyMovedInTheSamePass) {
    struct Placement {
        math::Vec3 position;
        math::Vec3 euler;
        float scale;
    };
    for (const Placement p :
         {Placement{math::Zero, math::Zero, 1.0f}, Placement{{3, 1, -2}, {10, 30, 0}, 2.0f}}) {
        SCOPED_TRACE(p.scale);
        // SetUp has already run once for the test itself, so the running game is stopped before
        // each placement builds a fresh one.
        StopGame();
        SetUp();
        holder->SetPositionAndRotation(p.position, math::FromEuler(p.euler));
        holder->SetLocalScale(math::Vec3(p.scale));
        carrier->transform().SetRotation(math::FromEuler({0, 90, 0}));
        StackableBase& bottom = TakeBox({4, 0, 0});
        StackableBase& top = TakeBox({0, 0, 4});
        stacker->Stack(bottom);
        stacker->Stack(top);
        // The follow point and the bottom box's turn are read before the pass, because the pass
        // itself changes the box.
        const math::Vec3 follow = followTarget->Position();
        const math::Quat bottomTurn = bottom.transform().Rotation();

        stacker->HandleStackMovement();

        const float factor = 0.02f * 8.0f;  // 16% of the way per physics step
        // The bottom box moves first, and the top box then aims at its new place plus the offset.
        // Aiming at the old place (4, 0, 0) would bring the top box to x = 0.16 * 4 = 0.64, which
        // this check rejects.
        const math::Vec3 movedBottom = math::Lerp(math::Vec3(4, 0, 0), follow, factor);
        ExpectNear(bottom.transform().Position(), movedBottom, 1e-4f);
        ExpectNear(top.transform().Position(),
                   math::Lerp(math::Vec3(0, 0, 4), movedBottom + math::Up * kOffset, factor), 1e-4f);
        const math::Quat turned = math::NLerp(bottomTurn, carrier->transform().Rotation(), 0.02f * 8.0f);
        EXPECT_NEAR(math::Angle(bottom.transform().Rotation(), turned), 0.0f, 0.01f);
    }
}

// A standing carrier's chase is not read again: each move of the carrier, the holder, the
// follow target or a transform above them must reach the very next step, bit for bit.
TEST_F(StackerFixture, EveryMoveAroundTheCarrierReachesTheNextStepExactly) {
    Transform& level = *Level().LevelParent();
    StackableBase& box = TakeBox({4, 0, 0});
    stacker->Stack(box);
    // The moves are not undone between rounds, so each case starts from the pose the earlier ones
    // left behind.
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"nothing", [] {}},
        {"carrier turn",
         [&] {
             carrier->transform().SetRotation(math::FromEuler({0, 40, 0}));
         }},
        {"carrier move",
         [&] {
             carrier->transform().SetPosition({1, 0, 2});
         }},
        {"follow target move",
         [&] {
             followTarget->SetLocalPosition({0, 2, -1});
         }},
        {"holder move",
         [&] {
             holder->SetPosition({-2, 0, 1});
         }},
        {"holder turn",
         [&] {
             holder->SetRotation(math::FromEuler({0, -25, 0}));
         }},
        {"level move",
         [&] {
             // Moves the parent of both carrier and holder, so neither one's own local values
             // change although their world positions do.
             level.SetPosition({0, 1, 3});
         }},
    };
    const float factor = 0.02f * 8.0f;
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        // One pass before the move lets the stacker settle on the current pose; anything it kept
        // from here would show up as a wrong result in the pass after the move.
        stacker->HandleStackMovement();
        move();
        // The expected pose is worked out in the holder's space, after the move and before the
        // second pass. Since the results are compared bit for bit, even a mathematically equal
        // rewrite of these formulas may round differently and fail.
        const math::Vec3 target = holder->InverseTransformPoint(followTarget->Position());
        const math::Quat turn =
            glm::normalize(glm::inverse(holder->Rotation()) * carrier->transform().Rotation());
        const math::Vec3 position = math::Lerp(box.transform().LocalPosition(), target, factor);
        const math::Quat rotation = math::NLerp(box.transform().LocalRotation(), turn, factor);

        stacker->HandleStackMovement();

        EXPECT_TRUE(SameBits(box.transform().LocalPosition(), position));
        EXPECT_TRUE(SameBits(box.transform().LocalRotation(), rotation));
    }
}

TEST_F(StackerFixture, BoxesTurnTowardTheCarriersRotation) {
    StackableBase& box = TakeBox();
    stacker->Stack(box);
    carrier->transform().SetRotation(math::FromEuler({0, 90, 0}));

    stacker->HandleStackMovement();

    // Box and holder both start unturned, so the expected turn runs from identity 16% of the way
    // toward the carrier's 90 degrees.
    const math::Quat expected = math::NLerp(math::Identity, math::FromEuler({0, 90, 0}), 0.02f * 8.0f);
    EXPECT_NEAR(math::Angle(box.transform().Rotation(), expected), 0.0f, 0.01f);
}

TEST_F(StackerFixture, AStandingTowerSettlesAlongAWorldAxisWhicheverWayTheCarrierFaces) {
    struct Case {
        StackDirection direction;
        math::Vec3 axis;
    };
    for (const Case c : {Case{StackDirection::Up, math::Up}, Case{StackDirection::Forward, math::Forward}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        StopGame();
        StartWith(c.direction);
        // With the carrier turned by 117 degrees, a tower built along the carrier's own forward
        // would miss the world axis expected below.
        carrier->transform().SetPositionAndRotation({5, 0, 5}, math::FromEuler({0, 117, 0}));
        const std::vector<StackableBase*> boxes = StackBoxes(4);

        // At 16% of the gap per 0.02 s step, six seconds give 300 steps, which leaves far less
        // than the tolerance even for the upper boxes that trail the lower ones.
        StepSeconds(6);

        for (std::size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE(i);
            // The fourth box, i = 3, is expected 1.5 units along the axis from the follow target.
            ExpectNear(boxes[i]->transform().Position(), followTarget->Position() + c.axis * (kOffset * i),
                       1e-3f);
            EXPECT_NEAR(math::Angle(boxes[i]->transform().Rotation(), carrier->transform().Rotation()), 0.0f,
                        0.1f);
        }
    }
}

TEST_F(StackerFixture, AnUnknownDirectionFailsOnlyWhenThereIsSomethingToMove) {
    StopGame();
    // A value that matches neither direction used in these tests. Starting the game with it and
    // stacking a box must both succeed; the error belongs to the movement pass alone.
    StartWith(static_cast<StackDirection>(7));
    EXPECT_NO_THROW(stacker->HandleStackMovement()) << "an empty stack does no work at all";
    stacker->Stack(TakeBox());
    EXPECT_THROW(stacker->HandleStackMovement(), std::out_of_range);
}

TEST_F(StackerFixture, ThreeQuickStacksRippleFromTheTopDownAndLeaveEveryBoxAtItsOwnScale) {
    std::vector<CountingBox*> boxes;
    for (int i = 0; i < 3; ++i) {
        GameObject& object = GetScene().CreateObject("Box", Level().LevelParent());
        // Scales of 1, 1.25 and 1.5 make a box that ends at a neighbour's scale, or at a fixed
        // scale of one, show up in the last check.
        object.transform().SetLocalScale(math::One * (1.0f + 0.25f * static_cast<float>(i)));
        boxes.push_back(&object.AddComponent<CountingBox>());
    }
    const std::size_t running = GetScene().Routines().RunningCount();
    for (CountingBox* box : boxes) stacker->Stack(*box);
    EXPECT_EQ(GetScene().Routines().RunningCount(), running + 3) << "one ripple per stacked box";

    // Long enough for all three overlapping ripples and their punches to finish. The scales are
    // then compared exactly, so no remainder of a punch may be left.
    StepSeconds(1.5f);

    EXPECT_EQ(boxes[0]->punches, 3) << "on the stack for all three ripples";
    EXPECT_EQ(boxes[1]->punches, 2);
    EXPECT_EQ(boxes[2]->punches, 1);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->transform().LocalScale(), math::One * (1.0f + 0.25f * static_cast<float>(i)))
            << i;
}

TEST_F(StackerFixture, ARippleWorksOnTheBoxesCarriedWhenItStarted) {
    const std::vector<StackableBase*> boxes = StackBoxes(1);
    GameObject& object = GetScene().CreateObject("Late", Level().LevelParent());
    CountingBox& late = object.AddComponent<CountingBox>();
    // This ripple starts while only the first box is carried. The late box joins before any time
    // passes and must still be left out of it.
    stacker->HandleStackScale();
    stacker->Stack(late);
    StepSeconds(0.5f);
    EXPECT_EQ(late.punches, 1) << "only its own ripple";
}

TEST_F(StackerFixture, ARippleKeepsItsBoxesWhenTheStackChangesMidwayAndTheNextRippleSeesOnlyTheNewStack) {
    std::vector<CountingBox*> boxes;
    for (const char* name : {"Bottom", "Middle", "Top", "Late"})
        boxes.push_back(&GetScene().CreateObject(name, Level().LevelParent()).AddComponent<CountingBox>());
    CountingBox& bottom = *boxes[0];
    CountingBox& middle = *boxes[1];
    CountingBox& top = *boxes[2];
    CountingBox& late = *boxes[3];
    for (CountingBox* box : {&bottom, &middle, &top}) stacker->Stack(*box);
    // Lets the ripples from the three stackings run out, so that the counters can start again from
    // zero.
    StepSeconds(1.0f);
    for (CountingBox* box : boxes) box->punches = 0;

    stacker->HandleStackScale();
    ASSERT_EQ(top.punches, 1) << "the ripple starts at the top at once";
    // Takes the top box off along with the middle one, so after the next line the stack holds only
    // bottom and late.
    stacker->Unstack(middle, false);
    stacker->Stack(late);
    StepSeconds(0.5f);
    EXPECT_EQ(middle.punches, 1) << "released midway, still in the ripple's copy";
    EXPECT_EQ(bottom.punches, 2) << "in both ripples";
    EXPECT_EQ(late.punches, 1) << "only its own ripple";

    // Copies the stack as it is now, late above bottom, which adds one punch to each and none to
    // the two released boxes.
    stacker->HandleStackScale();
    StepSeconds(0.5f);
    EXPECT_EQ(bottom.punches, 3);
    EXPECT_EQ(late.punches, 2);
    EXPECT_EQ(middle.punches, 1) << "a later ripple copies the stack afresh";
    EXPECT_EQ(top.punches, 1);
}

TEST_F(StackerFixture, APunchCompletesThePreviousPunchBeforeItStarts) {
    StackableBase& box = TakeBox();
    box.transform().SetLocalScale({2, 2, 2});
    box.OnStacked();
    // Stops partway through the punch. The check after it proves the scale is really off its
    // resting value, without which the comparison after the second punch would mean nothing.
    Step(6);
    ASSERT_NE(box.transform().LocalScale(), math::Vec3(2, 2, 2)) << "mid-punch";
    // The old punch must be finished before the new one reads its starting scale; otherwise the
    // box would settle at a half-punched size.
    box.OnStacked();
    EXPECT_EQ(box.transform().LocalScale(), math::Vec3(2, 2, 2)) << "the old punch jumped to its end";
    StepSeconds(StackableBase::ScaleDuration + 0.1f);
    EXPECT_EQ(box.transform().LocalScale(), math::Vec3(2, 2, 2));
}

TEST_F(StackerFixture, ResetForgetsTheBoxesWithoutMovingOrPoolingThem) {
    const std::vector<StackableBase*> boxes = StackBoxes(2);
    const std::size_t idle = Pool().pooledObjects.size();
    // Only the list is emptied: the boxes remain children of the holder and the pool does not
    // grow.
    stacker->ResetBehaviour();
    EXPECT_TRUE(stacker->Stacks().empty());
    EXPECT_EQ(boxes[0]->transform().Parent(), holder);
    EXPECT_EQ(Pool().pooledObjects.size(), idle);
}
