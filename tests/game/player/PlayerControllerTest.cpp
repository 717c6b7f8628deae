/*
 * Starts whole games and checks the rider as one unit: which motorcycle a fresh or saved game
 * gives it, and how that choice reaches its parts, animation, engine sound and steering pivot.
 * Other tests reset the rider to see what is rebuilt and what survives, or damage the settings to
 * see what is reported. Saves and settings changes must come before the game starts, because they
 * are taken up there. Animation states are read after at least one frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/data/MotorcycleProperties.h"
#include "game/player/PlayerAnimatorController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSoundController.h"
#include "game/player/PlayerVisuals.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "tests/game/player/RiderFixture.h"

namespace {

// Builds a save with three unlocked motorcycles in which just the active name varies. The raw
// strings end and resume inside the JSON quotes around that name, and it is pasted in without
// escaping, so it must not contain quotes or backslashes.
std::string PlayerSave(const std::string& activeMotorcycle) {
    return R"({
  "motorcycleData": {
    "motorcycleDatas": [
      {"Name": "Chopper", "isUnlocked": true},
      {"Name": "Racing", "isUnlocked": true},
      {"Name": "Vespa", "isUnlocked": true}
    ],
    "activeMotorcycleName": ")" +
           activeMotorcycle + R"("
  },
  "currentStackCapacityLevel": 0,
  "currentChargeSpeedLevel": 0,
  "Initialized": true
})";
}

class PlayerControllerTest : public RiderFixture {
  protected:
    // The motorcycle parts under the rider (not its figure): objects showing a mesh outside
    // "RiderModel", still alive.
    int MotorcyclePartsUnderRider() {
        int count = 0;
        std::vector<MeshFilter*> filters;
        Rider().gameObject().GetComponentsInChildren<MeshFilter>(filters);
        for (const MeshFilter* filter : filters) {
            // The figure's meshes are told apart by an Animator above them. This works while no
            // Animator sits on the rider object itself, since then the motorcycle parts would
            // count as figure too.
            const bool onFigure = filter->gameObject().GetComponentInParent<Animator>() != nullptr;
            if (!onFigure) ++count;
        }
        return count;
    }

    // Changes the name in the level's player data first, because the reset takes the motorcycle
    // from there. Passing false asks for the partial reset, the same one other tests use to check
    // that boxes are kept and heat is cleared.
    void SwitchTo(const std::string& name) {
        Level().playerData.motorcycleData.activeMotorcycleName = name;
        Rider().ResetBehaviour(false);
    }

    // Usable after a successful StartGame, since it dereferences the rider's controller and its
    // animator unchecked.
    Animator& RiderAnimator() { return *Rider().AnimatorController()->animator; }
};

TEST_F(PlayerControllerTest, FreshGameRidesTheVespaWithItsPartsAnimationAndEngine) {
    ASSERT_TRUE(StartGame());
    PlayerController& rider = Rider();
    EXPECT_EQ(rider.MotorcycleProperties()->MotorcycleName, "Vespa");
    EXPECT_EQ(rider.PlayerData().motorcycleData.activeMotorcycleName, "Vespa");
    EXPECT_EQ(Level().CurrentPlayer(), &rider);
    EXPECT_EQ(rider.Visuals()->allVisuals.size(), rider.MotorcycleProperties()->VisualProperties.size());
    // The idle state is reached by running a frame, so it is read after this step and not straight
    // after the start.
    Step();
    EXPECT_EQ(RiderAnimator().CurrentState(), "Vespa Idle");
    EXPECT_EQ(rider.AnimatorController()->riding, "Riding Vespa");
    EXPECT_EQ(rider.PlayerSoundController()->source->Clip()->Name(), "EngineVespa");
    EXPECT_TRUE(rider.PlayerSoundController()->source->IsPlaying());
    // A fresh rider starts cold, so its current speed equals the unreduced one.
    EXPECT_EQ(rider.Movement()->warming, 0.0f);
    EXPECT_EQ(rider.Movement()->speed, rider.Movement()->realSpeed);
}

TEST_F(PlayerControllerTest, RiderStandsInTheTownWithItsBodyTriggerAndStack) {
    ASSERT_TRUE(StartGame());
    GameObject& rider = Rider().gameObject();
    const RigidBody* body = rider.GetComponent<RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsKinematic());
    // With x and z frozen the body cannot tip over, while rotation about y stays free for turning.
    EXPECT_EQ(body->Constraints(),
              RigidBodyConstraints::FreezeRotationX | RigidBodyConstraints::FreezeRotationZ);
    ASSERT_NE(rider.GetComponent<BoxCollider>(), nullptr);
    EXPECT_FALSE(rider.GetComponent<BoxCollider>()->IsTrigger());

    // A money pick-up meets the "Player" trigger and takes its parent as the rider.
    const Transform* probe = rider.transform().Find("PlayerTrigger");
    ASSERT_NE(probe, nullptr);
    const BoxCollider* trigger = probe->gameObject().GetComponent<BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_TRUE(trigger->CompareTag("Player"));
    // The trigger sits on a child object without a body of its own, so contacts are reported
    // against the rider's body.
    EXPECT_EQ(trigger->AttachedRigidbody(), body);
    EXPECT_EQ(probe->Parent()->gameObject().GetComponent<PlayerController>(), &Rider());

    // The stack trails the rider in the level's space; its bottom box follows a point on the rider.
    const Stacker& stacker = *Rider().Stacker();
    // The holder hangs under the level and not under the rider, so the boxes can lag behind; the
    // follow target is the link between the two.
    EXPECT_EQ(stacker.StackHolder()->Parent(), Level().LevelParent());
    EXPECT_TRUE(stacker.FollowTarget()->IsChildOf(rider.transform()));
}

TEST_F(PlayerControllerTest, SavedMotorcycleIsTheOneRidden) {
    // Written before StartGame, because the save is read while the game starts.
    WriteSave("PlayerData.json", PlayerSave("Racing"));
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Rider().MotorcycleProperties()->MotorcycleName, "Racing");
    Step();
    EXPECT_EQ(RiderAnimator().CurrentState(), "Racing Idle");
    EXPECT_EQ(Rider().PlayerSoundController()->currentClip->Name(), "EngineRacing");
}

TEST_F(PlayerControllerTest, UnknownSavedMotorcycleFallsBackToTheVespaWithOneLogLine) {
    WriteSave("PlayerData.json", PlayerSave("Unicycle"));
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Rider().MotorcycleProperties()->MotorcycleName, "Vespa");
    const auto& lines = GetScene().GetLog().Lines();
    // Counts lines, not just their presence: an unknown name that was looked up and logged again
    // by a second component would give 2 here.
    const auto mentions = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Unicycle") != std::string::npos;
    });
    EXPECT_EQ(mentions, 1);
}

TEST_F(PlayerControllerTest, ResetsLeaveExactlyOneSetOfParts) {
    ASSERT_TRUE(StartGame());
    const int vespaParts = static_cast<int>(Rider().MotorcycleProperties()->VisualProperties.size());
    EXPECT_EQ(MotorcyclePartsUnderRider(), vespaParts);
    // Resets onto the same motorcycle: if the old parts stayed, the count would double. A frame
    // runs before counting so that removals put off to the end of a frame are done.
    Rider().ResetBehaviour(false);
    Step();
    EXPECT_EQ(MotorcyclePartsUnderRider(), vespaParts);

    SwitchTo("Chopper");
    Step();
    EXPECT_EQ(Rider().MotorcycleProperties()->MotorcycleName, "Chopper");
    EXPECT_EQ(MotorcyclePartsUnderRider(),
              static_cast<int>(Rider().MotorcycleProperties()->VisualProperties.size()));
    EXPECT_EQ(RiderAnimator().CurrentState(), "Chopper Idle");
    EXPECT_EQ(Rider().PlayerSoundController()->source->Clip()->Name(), "EngineChopper");
    // The pivot is a direct child of the rider that is created besides the listed parts, so a
    // leftover from the Vespa would show up as a second "Handle".
    int pivots = 0;
    for (const Transform* child : Rider().transform().Children())
        if (child->gameObject().Name() == "Handle") ++pivots;
    EXPECT_EQ(pivots, 1);
}

TEST_F(PlayerControllerTest, ResetsKeepTheCarriedBoxes) {
    ASSERT_TRUE(StartGame());
    Stacker& stacker = *Rider().Stacker();
    for (int i = 0; i < 3; ++i) {
        GameObject& box = Pool().GetFromPool(2).gameObject();
        // The pooled box is activated by hand here, as no shop or delivery code is involved in
        // this test.
        box.SetActive(true);
        stacker.Stack(*box.GetComponent<StackableBase>());
    }
    // A copy, not a reference, so the later comparisons are against the boxes and their order as
    // they stood before the resets.
    const std::vector<StackableBase*> carried = stacker.Stacks();
    // Raised between stacking and reset, so the reset has a real change to take over while the
    // stack must stay as it is.
    Level().playerData.currentStackCapacityLevel = 1;
    Rider().ResetBehaviour(false);
    EXPECT_EQ(stacker.Stacks(), carried);
    EXPECT_EQ(Rider().PlayerData().currentStackCapacityLevel, 1);
    // The call without an argument must spare the boxes as well, not just the partial reset above.
    Rider().ResetBehaviour();
    EXPECT_EQ(stacker.Stacks(), carried);
    for (const StackableBase* box : carried) EXPECT_EQ(box->transform().Parent(), stacker.StackHolder());
}

TEST_F(PlayerControllerTest, AnimationFollowsTheMovement) {
    ASSERT_TRUE(StartGame());
    Joystick().SetAxesOverride(0.0f, -1.0f);
    // A few frames let the movement register the new stick position and the animator follow it.
    Step(3);
    EXPECT_EQ(RiderAnimator().CurrentState(), "Riding Vespa");
    Joystick().SetAxesOverride(0.0f, 0.0f);
    Step(3);
    EXPECT_EQ(RiderAnimator().CurrentState(), "Vespa Idle");
}

TEST_F(PlayerControllerTest, MotorcyclePartWithAnUnknownLookKeepsTheGameFromStarting) {
    // The callback edits the settings in memory before they are checked, and CreateGame returns
    // the faults found instead of starting the game.
    const std::vector<JsonFault> faults = CreateGame([](SettingsAssets& assets) {
        Structs::VisualProperties& part = assets.gameSettings.motorcycleProperties[0].VisualProperties[3];
        part.mesh = "Sidecar";
        // Just the second name is unknown. With the bad mesh that makes two faults, and the path
        // of the second ends in materials[1], so "Chrome" at index 0 passes.
        part.materials = SharedArray<std::string>({"Chrome", "Gold Leaf"});
    });
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].path, "gameSettings.motorcycleProperties[0].VisualProperties[3].mesh");
    EXPECT_NE(faults[0].message.find("\"Sidecar\""), std::string::npos) << faults[0].message;
    // The message has to name the file as well as the value, so that whoever edits the settings
    // knows where to look.
    EXPECT_NE(faults[0].message.find("settings.json"), std::string::npos) << faults[0].message;
    EXPECT_EQ(faults[1].path, "gameSettings.motorcycleProperties[0].VisualProperties[3].materials[1]");
}

// Says which part names stay in the Vespa's settings; a false field clears that name before the
// game starts.
struct MissingPartCase {
    bool handleBar;
    bool frontWheel;
};

class PlayerSteeringPartsTest : public PlayerControllerTest,
                                public testing::WithParamInterface<MissingPartCase> {};

// Without both a bar and a front wheel there is no pivot: a lone bar turns itself, no bar
// means nothing steers, no wheel names means no spin.
TEST_P(PlayerSteeringPartsTest, NoPivotWithoutBothBarAndFrontWheel) {
    const MissingPartCase parts = GetParam();
    ASSERT_TRUE(StartGame([&](SettingsAssets& assets) {
        for (MotorcycleProperties& bike : assets.gameSettings.motorcycleProperties) {
            // A fresh game rides the Vespa, so changing that one entry is enough to affect the
            // rider.
            if (bike.MotorcycleName != "Vespa") continue;
            if (!parts.handleBar) bike.handleBarName.clear();
            if (!parts.frontWheel) bike.frontWheelName.clear();
        }
    }));
    PlayerMovement& movement = *Rider().Movement();
    EXPECT_EQ(Rider().transform().Find("Handle"), nullptr);
    EXPECT_EQ(movement.frontWheel, nullptr);
    if (parts.handleBar) {
        ASSERT_NE(movement.handleBar, nullptr);
        // Without a pivot the movement holds the bar object itself, whereas with both parts
        // present it holds "Handle".
        EXPECT_EQ(movement.handleBar->gameObject().Name(), "HandleBar");
    } else {
        EXPECT_EQ(movement.handleBar, nullptr);
    }
    Joystick().SetAxesOverride(-1.0f, 0.0f);
    Step(10);
    // Missing steering parts must not stop the body from turning: stick x of -1 means world right,
    // so the forward vector has to gain a positive x within ten frames.
    EXPECT_GT(Rider().transform().Forward().x, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Parts, PlayerSteeringPartsTest,
                         testing::Values(MissingPartCase{true, false}, MissingPartCase{false, false}));

}  // namespace
