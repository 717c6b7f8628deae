/*
 * Covers the steps of handing a box from one carrier to another: taking the top box off the giver,
 * working out where it should land on the receiver, and the timed jump there. The tests call each
 * step by itself and fill the stacks directly as lists, bottom box first.
 */
#include "game/stacking/StackHandOver.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"

namespace {
// Two carriers with plain boxes; nothing here needs a running game.
struct HandOverFixture : ::testing::Test {
    Scene scene;
    // Both carriers are built by Carrier, which uses the scene, so the scene must stay declared
    // above them.
    Stacker& giver = Carrier("Giver", {0, 0, 0});
    Stacker& receiver = Carrier("Receiver", {6, 0, 2});

    Stacker& Carrier(const char* name, math::Vec3 followPoint) {
        GameObject& object = scene.CreateObject(name);
        Stacker& stacker = object.AddComponent<Stacker>();
        GameObject& follow = scene.CreateObject("Follow", &object.transform());
        follow.transform().SetPosition(followPoint);
        stacker.SetFollowTarget(&follow.transform());
        stacker.SetStackHolder(&scene.CreateObject("Holder").transform());
        return stacker;
    }
    StackableBase& Box(math::Vec3 at) {
        GameObject& object = scene.CreateObject("Box");
        object.transform().SetPosition(at);
        return object.AddComponent<StackableBase>();
    }
};
}  // namespace

TEST_F(HandOverFixture, TheGiverLosesItsTopBoxAtOnce) {
    StackableBase& bottom = Box({0, 0, 0});
    StackableBase& top = Box({0, 1, 0});
    giver.Stacks() = {&bottom, &top};
    EXPECT_EQ(&StackHandOver::TakeTopBox(giver), &top);
    EXPECT_EQ(giver.Stacks(), std::vector<StackableBase*>{&bottom});
    EXPECT_EQ(top.transform().Parent(), nullptr) << "plain list removal, the box is not released";
}

TEST_F(HandOverFixture, TheJumpAimsAtTheFollowTargetOfAnEmptyStackElseStraightAboveTheTopBox) {
    // With nothing stacked the follow point is returned as it is, without the 0.3 spacing.
    EXPECT_EQ(StackHandOver::JumpTarget(receiver, 0.3f), math::Vec3(6, 0, 2));
    // The last entry is the top box, so the target keeps its x and z of 5 and 3 and rises from 0.3
    // to 0.6; the follow target no longer matters.
    receiver.Stacks() = {&Box({6, 0, 2}), &Box({5, 0.3f, 3})};
    EXPECT_EQ(StackHandOver::JumpTarget(receiver, 0.3f), math::Vec3(5, 0.6f, 3));
}

TEST_F(HandOverFixture, TheJumpLandsOnItsTargetAfterFourTenthsOfASecond) {
    StackableBase& box = Box({0, 0, 0});
    bool landed = false;
    StackHandOver::JumpTo(box, {6, 0, 2}).OnComplete([&] { landed = true; });
    float highest = 0.0f;
    // 23 frames of 1/60 s make about 0.383 s, just short of the 0.4 s jump; the frame after the
    // loop completes it.
    for (int frame = 0; frame < 23; ++frame) {
        scene.Frame(1.0f / 60.0f);
        highest = std::max(highest, box.transform().Position().y);
    }
    EXPECT_FALSE(landed);
    scene.Frame(1.0f / 60.0f);
    EXPECT_TRUE(landed);
    EXPECT_EQ(box.transform().Position(), math::Vec3(6, 0, 2));
    EXPECT_NEAR(highest, StackHandOver::JumpPower, 0.05f);
}
