/*
 * Unlocks areas in a running game and checks, frame by frame, where the camera looks and whether
 * the joystick is shown. Record turns the frames into a list of visits, which the tests compare
 * with a timeline: 2 s on the rider during the unlock clip, 2 s on the area's view, 4.2 s on the
 * hire slot if the area has one, then back to the rider. The return comes one frame after the last
 * show ends, so that show is expected to last one frame longer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/camera/CameraFollower.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/player/JoystickInput.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/town/Area.h"
#include "tests/game/GameFixture.h"

namespace {

// Repeats the fixture's frame time, which is protected and so out of reach of the free function
// ExpectVisit.
constexpr float kFrame = 1.0f / 60.0f;

// One stretch of frames in which the camera looked at the same target.
struct Visit {
    // Compared by address only, to tell which object the camera was following.
    const Transform* target;
    float seconds;
    bool joystickShown;
};

// The test town: "Meadow" (id 0) holds the pizza shop's hire slot, "Grove" (id 1) none; both
// authored views last 2 s.
class CameraShowsTest : public GameFixture {
  protected:
    void SetUp() override {
        // Slow heating, so that the warming stays below every capacity.
        ASSERT_TRUE(StartGame([](SettingsAssets& assets) {
            // The value the camera has to return to after a show; it differs from the 3 used while
            // the slot is shown, so a speed left over from the show is noticed.
            assets.gameSettings.cameraSmoothFactor = 8;
            assets.gameSettings.motorcycleWarmingIncreaseSpeed = 2;
        }));
        Step();
    }

    CameraFollower& Cam() { return *Manager().cam; }
    Area& AreaNamed(const std::string& name) {
        for (Area* area : Level().Areas())
            if (area->Name == name) return *area;
        throw std::logic_error("no area " + name);
    }
    const Transform* Rider() { return &Level().CurrentPlayer()->transform(); }
    const Transform* Slot() { return &Town().pizzaShop.slot.object->transform(); }
    bool JoystickShown() { return FindOnScreenJoystick(GetScene())->IsShown(); }

    // Steps frame by frame for `seconds` and groups the frames by the camera's target.
    std::vector<Visit> Record(float seconds) {
        std::vector<Visit> visits;
        // Rounds to the nearest frame, since float error can fall on either side: 9.2 s is 552
        // frames.
        const auto frames = static_cast<int>(std::lround(seconds / kFrameTime));
        for (int i = 0; i < frames; ++i) {
            Step();
            const bool shown = JoystickShown();
            // A change of the joystick alone also opens a new visit. The expected visit counts
            // therefore prove that target and joystick switch in the same frame.
            if (visits.empty() || visits.back().target != Cam().target ||
                visits.back().joystickShown != shown)
                visits.push_back({Cam().target, 0.0f, shown});
            visits.back().seconds += kFrameTime;
        }
        return visits;
    }
};

// Within one frame of the expected length.
void ExpectVisit(const Visit& visit, const Transform* target, float seconds, bool joystickShown,
                 const char* what) {
    EXPECT_EQ(visit.target, target) << what;
    // The extra hundredth of a frame leaves room for the rounding that builds up when 1/60 is
    // added many times, 252 times for the slot's 4.2 s.
    EXPECT_NEAR(visit.seconds, seconds, kFrame * 1.01f) << what;
    EXPECT_EQ(visit.joystickShown, joystickShown) << what;
}

}  // namespace

TEST_F(CameraShowsTest, TheRiderPointsTheCameraAtItselfAtOnceWithTheJoystickOn) {
    EXPECT_EQ(Cam().target, Rider());
    EXPECT_FALSE(Cam().showingObject);
    EXPECT_TRUE(JoystickShown());
}

TEST_F(CameraShowsTest, UnlockingTheAreaWithTheSlotShowsItsViewThenTheSlotThenReturnsOneFrameLater) {
    Area& meadow = AreaNamed("Meadow");
    meadow.Unlock();
    // Clip, view and slot, then one more second so that the return to the rider is recorded as the
    // fourth visit.
    const std::vector<Visit> visits = Record(2.0f + 2.0f + 4.2f + 1.0f);
    ASSERT_EQ(visits.size(), 4u);
    ExpectVisit(visits[0], Rider(), 2.0f, true, "the unlock clip");
    ExpectVisit(visits[1], meadow.queuedShow.t, 2.0f, false, "the area's view");
    ExpectVisit(visits[2], Slot(), 4.2f + kFrameTime, false, "the slot, and the frame before returning");
    EXPECT_EQ(visits[3].target, Rider());
    EXPECT_TRUE(visits[3].joystickShown);
    EXPECT_FALSE(Cam().showingObject);
    EXPECT_EQ(Cam().currentSmoothSpeed, 8.0f);
}

TEST_F(CameraShowsTest, WhileShowingTheSlotTheCameraLooksAtItFromTheSlotOffset) {
    AreaNamed("Meadow").Unlock();
    // The slot's show begins at 4 s, so this stops 0.1 s into it.
    StepSeconds(2.0f + 2.0f + 0.1f);
    ASSERT_EQ(Cam().target, Slot());
    EXPECT_EQ(Cam().currentOffset, math::Vec3(0, 25, 20));
    EXPECT_EQ(Cam().currentSmoothSpeed, 3.0f);
    EXPECT_TRUE(Cam().showingObject);
}

TEST_F(CameraShowsTest, UnlockingAnAreaWithoutASlotShowsOnlyItsOwnView) {
    Area& grove = AreaNamed("Grove");
    grove.Unlock();
    const std::vector<Visit> visits = Record(2.0f + 2.0f + 1.0f);
    ASSERT_EQ(visits.size(), 3u);
    // With no slot to follow, the area's view is the last show and takes the extra frame.
    ExpectVisit(visits[1], grove.queuedShow.t, 2.0f + kFrameTime, false, "the area's view");
    EXPECT_EQ(visits[2].target, Rider());
}

TEST_F(CameraShowsTest, ASecondUnlockCutsTheFirstViewShortAndTheRestFollowInOrderWithoutTheRider) {
    Area& meadow = AreaNamed("Meadow");
    Area& grove = AreaNamed("Grove");
    meadow.Unlock();
    // Meadow's clip then has 1 s left and Grove's, started now, has 2 s, so Grove's show is queued
    // 1 s after Meadow's view begins.
    StepSeconds(1.0f);
    grove.Unlock();
    const std::vector<Visit> visits = Record(1.0f + 2.0f + 4.2f + 2.0f + 1.0f);
    ASSERT_EQ(visits.size(), 5u);
    ExpectVisit(visits[0], Rider(), 1.0f, true, "both clips");
    // Grove's show arrives 1 s into Meadow's 2 s view.
    ExpectVisit(visits[1], meadow.queuedShow.t, 1.0f, false, "the area's view, cut short");
    // No extra frame here: Grove's view is already waiting, so the camera moves straight on to it.
    ExpectVisit(visits[2], Slot(), 4.2f, false, "the slot in full");
    ExpectVisit(visits[3], grove.queuedShow.t, 2.0f + kFrameTime, false, "the second area's view");
    EXPECT_EQ(visits[4].target, Rider());
    EXPECT_TRUE(visits[4].joystickShown);
}

TEST_F(CameraShowsTest, WhileAShowHidesTheJoystickTheRiderKeepsItsWarming) {
    PlayerMovement& movement = *Level().CurrentPlayer()->Movement();
    FloatingJoystick& joystick = *FindOnScreenJoystick(GetScene());
    // Holds the stick over for the rest of the test, so the warming can stop only because of the
    // show.
    joystick.SetAxesOverride(0.0f, -1.0f);
    AreaNamed("Grove").Unlock();
    // 0.1 s into Grove's view, which starts at 2 s and hides the joystick.
    StepSeconds(2.1f);
    ASSERT_FALSE(joystick.IsShown());
    const float frozen = movement.warming;
    EXPECT_GT(frozen, 0.0f);

    // Now at 3.6 s, still inside the view, which ends at 4 s. The comparison is exact because not
    // a single step may add warming.
    StepSeconds(1.5f);
    EXPECT_EQ(movement.warming, frozen);
    EXPECT_TRUE(movement.IsMoving());

    // At 4.6 s the view is over; the override still applies, so the warming rises again without
    // new input.
    StepSeconds(1.0f);
    ASSERT_TRUE(joystick.IsShown());
    EXPECT_GT(movement.warming, frozen);
}
